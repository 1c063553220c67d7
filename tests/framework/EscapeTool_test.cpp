#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/escape-tool/EscapeTool.h"
#include "framework/NBEncrypt.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using Nimbo::NBEncrypt;

namespace {

struct Outcome {
    int status;
    std::string out, err;
};

Outcome Tool(std::vector<std::string> args, const std::string& input = {}) {
    args.insert(args.begin(), "escape-tool");
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = escape_tool::Run(args, in, out, err);
    return {status, out.str(), err.str()};
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Enciphered(std::string_view text, std::string_view key) {
    const Nimbo::NBBytes bytes = NBEncrypt::Encrypt(text, key);
    return {bytes.begin(), bytes.end()};
}

constexpr const char* kKey = "MakerSecretKey42";

TEST(EscapeToolTest, EncryptAndDecryptFilesWithTheGamesFraming) {
    testing_support::TempFolder folder("escape-tool");
    const std::string plain = std::string("{\"a\": 1}\0binary\xff", 16);
    folder.Write("plain.json", plain);
    const fs::path in = folder.Path() / "plain.json", sealed = folder.Path() / "sealed.bytes", back = folder.Path() / "back.json";
    EXPECT_EQ(Tool({"encrypt", "--key", kKey, in.string(), sealed.string()}).status, 0);
    EXPECT_EQ(ReadBytes(sealed), Enciphered(plain, kKey));
    EXPECT_EQ(Tool({"decrypt", "--key", kKey, sealed.string(), back.string()}).status, 0);
    EXPECT_EQ(ReadBytes(back), plain);
}

TEST(EscapeToolTest, StandardInputAndOutputWhenNoFilesAreNamed) {
    const Outcome sealed = Tool({"encrypt", "--key", kKey}, "secret plans");
    ASSERT_EQ(sealed.status, 0);
    EXPECT_EQ(sealed.out, Enciphered("secret plans", kKey));
    const Outcome opened = Tool({"decrypt", "--key", kKey}, sealed.out);
    EXPECT_EQ(opened.status, 0);
    EXPECT_EQ(opened.out, "secret plans");
    EXPECT_EQ(Tool({"encrypt", "--key", kKey}, "").out, "") << "the empty input stays empty";
}

TEST(EscapeToolTest, AFailedDecipherExitsNonZeroWritesNothingAndNeverShowsTheKey) {
    testing_support::TempFolder folder("escape-tool");
    folder.Write("sealed.bytes", Enciphered("plans", "another key"));
    const fs::path out = folder.Path() / "out.json";
    const Outcome outcome = Tool({"decrypt", "--key", kKey, (folder.Path() / "sealed.bytes").string(), out.string()});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.err.find("does not decipher with this key"), std::string::npos) << outcome.err;
    EXPECT_FALSE(fs::exists(out));
    EXPECT_EQ((outcome.out + outcome.err).find(kKey), std::string::npos);
    EXPECT_EQ(Tool({"decrypt", "--key", kKey, (folder.Path() / "missing").string()}).status, 1);
}

TEST(EscapeToolTest, UsageErrorsExitWithTwo) {
    EXPECT_EQ(Tool({}).status, 2);
    EXPECT_EQ(Tool({"encrypt"}).status, 2) << "--key is required";
    EXPECT_EQ(Tool({"save", "show"}).status, 2);
    EXPECT_EQ(Tool({"--help"}).status, 0);
}

TEST(EscapeToolTest, SaveShowPrintsBothFilesAsIndentedJsonWithThePackageIdentifier) {
    testing_support::TempFolder content("escape-content"), data("escape-data");
    content.Write("ProjectSettings.json", "// settings\n{\"identifier\": \"com.qiro.escape\", \"scenes\": []}");
    data.Write("UserData.Qiro", Enciphered(R"({"SceneID":3,"IsSound":false})", "com.qiro.escape"));
    const Outcome outcome = Tool({"save", "show", "--content", content.Path().string(), data.Path().string()});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "UserData.Qiro:\n{\n  \"SceneID\": 3,\n  \"IsSound\": false\n}\nPmData.Qiro:\n  (no such file)\n");
    EXPECT_EQ(outcome.out.find("com.qiro.escape"), std::string::npos) << "the key is not printed";

    data.Write("PmData.Qiro", Enciphered(R"({"states":[]})", kKey));
    const Outcome withKey = Tool({"save", "show", "--key", kKey, data.Path().string()});
    EXPECT_EQ(withKey.status, 1) << "UserData.Qiro does not decipher with that key";
    EXPECT_NE(withKey.out.find("PmData.Qiro:\n{\n  \"states\": []\n}"), std::string::npos) << withKey.out;
    EXPECT_NE(withKey.err.find("UserData.Qiro does not decipher with this key"), std::string::npos);
    EXPECT_EQ((withKey.out + withKey.err).find(kKey), std::string::npos);

    const Outcome noSettings = Tool({"save", "show", "--content", data.Path().string(), data.Path().string()});
    EXPECT_EQ(noSettings.status, 1);
    EXPECT_NE(noSettings.err.find("no save key"), std::string::npos);
}

}  // namespace
