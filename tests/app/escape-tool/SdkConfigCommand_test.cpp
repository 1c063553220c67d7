/*
 * Runs the sdk show command in process on enciphered assets and checks the printed text, the exit
 * status and that the key stays out of both streams. The demo covers the launch key used by
 * default; a written folder covers a key from the content, a key from the command line and the
 * failures.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ToolRun.h"
#include "app/escape-tool/EscapeTool.h"
#include "framework/NBEncrypt.h"
#include "framework/NBEngineConfig.h"
#include "support/TempFolder.h"

namespace {

using escape_tool_test::Outcome;
using escape_tool_test::Tool;

// Built from iterators, so zero bytes in the enciphered data do not cut the string short.
std::string Enciphered(std::string_view text, std::string_view key) {
    const Nimbo::NBBytes bytes = Nimbo::NBEncrypt::Encrypt(text, key);
    return {bytes.begin(), bytes.end()};
}

TEST(SdkConfigCommandTest, ShowsTheDemosAssetsDecipheredWithItsLaunchKeyWithoutPrintingIt) {
    const Outcome shown = Tool({"sdk", "show", "--content", testing_support::DemoContent().string()});
    ASSERT_EQ(shown.status, 0) << shown.err;
    for (const char* expected : {"NBOtherSDKCfg:\n{", "NBAnalyticsCfg:\n{", "NBADSCfg:\n{", "\"rewardedvideo-zh\": {", "\"OppoGameCenter\""}) {
        EXPECT_NE(shown.out.find(expected), std::string::npos) << expected << " in\n" << shown.out;
    }
    // Both streams are joined, so a key printed in an error message would be caught as well.
    EXPECT_EQ((shown.out + shown.err).find(Nimbo::NBEngineConfig::kDefaultLaunchKey), std::string::npos);
}

TEST(SdkConfigCommandTest, TheContentsKeyOrTheGivenOneIsUsedAndFailuresSayWhichAsset) {
    testing_support::TempFolder content("escape-tool-sdk");
    constexpr const char* kKey = "GameMakersKey-77";
    content.Write("NBEngineConfig.json", std::string(R"({"type": "NBEngineConfig", "m_LaunchKey": ")") + kKey + "\"}");
    content.Write("NBADSCfg.bytes", Enciphered(R"({"units": {}})", kKey));
    content.Write("NBAnalyticsCfg.bytes", Enciphered("not json, shown as it is", kKey));
    // Enciphered with a different key on purpose: this asset fails in the first run and is
    // readable in the second, which passes that key.
    content.Write("NBOtherSDKCfg.bytes", Enciphered("{}", "another key"));

    const Outcome shown = Tool({"sdk", "show", "--content", content.Path().string()});
    EXPECT_EQ(shown.status, 1) << "one asset does not decipher";
    // Content that parses as JSON is printed indented, and other text is printed unchanged. One
    // failing asset does not keep the others from being shown.
    EXPECT_NE(shown.out.find("NBADSCfg:\n{\n  \"units\": {}\n}"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("NBAnalyticsCfg:\nnot json, shown as it is"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("NBOtherSDKCfg:\n  (unreadable)"), std::string::npos) << shown.out;
    EXPECT_NE(shown.err.find("NBOtherSDKCfg.bytes does not decipher with the launch key"), std::string::npos) << shown.err;
    EXPECT_EQ((shown.out + shown.err).find(kKey), std::string::npos) << "the key is never printed";

    const Outcome given = Tool({"sdk", "show", "--content", content.Path().string(), "--key", "another key", "NBOtherSDKCfg"});
    EXPECT_EQ(given.status, 0) << given.err;
    // The exact comparison also proves that naming one asset leaves the others out.
    EXPECT_EQ(given.out, "NBOtherSDKCfg:\n{}\n");

    const Outcome missing = Tool({"sdk", "show", "--content", content.Path().string(), "NBNoSuchCfg"});
    // An asset that is absent is reported in the output and does not count as a failure.
    EXPECT_EQ(missing.status, 0);
    EXPECT_NE(missing.out.find("(not in the content"), std::string::npos);

    testing_support::TempFolder empty("escape-tool-sdk");
    const Outcome noConfig = Tool({"sdk", "show", "--content", empty.Path().string()});
    EXPECT_EQ(noConfig.status, 1);
    EXPECT_NE(noConfig.err.find("no launch key"), std::string::npos) << noConfig.err;
    // Without a subcommand the status is 2, apart from the 1 of a run that failed.
    EXPECT_EQ(Tool({"sdk"}).status, 2);
}

}  // namespace
