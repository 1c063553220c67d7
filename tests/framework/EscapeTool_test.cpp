/*
 * Runs the escape tool inside the test process through escape_tool::Run, with string streams in
 * place of standard input, output and error, and checks exit status, messages and files. Expected
 * ciphertext comes from NBEncrypt called directly, so the tool is held to the framework's own
 * format byte for byte and not just to undoing its own work. File cases work in a TempFolder that
 * each test creates for itself. Across the tests status 0 means success, 1 an operation that
 * failed on its input or output, and 2 a command line that could not be used.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/escape-tool/EscapeTool.h"
#include "framework/NBEncrypt.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using Nimbo::NBEncrypt;

using testing_support::ReadBytes;

namespace {

struct Outcome {
    int status;
    std::string out, err;
};

// Puts the program name in front, as argv would have it, so callers list only the real arguments.
// The vector is taken by value, which keeps that insertion out of the caller's copy.
Outcome Tool(std::vector<std::string> args, const std::string& input = {}) {
    args.insert(args.begin(), "escape-tool");
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = escape_tool::Run(args, in, out, err);
    return {status, out.str(), err.str()};
}

// Builds the string from iterators, so zero bytes in the ciphertext are kept and do not end it
// early.
std::string Enciphered(std::string_view text, std::string_view key) {
    const Nimbo::NBBytes bytes = NBEncrypt::Encrypt(text, key);
    return {bytes.begin(), bytes.end()};
}

constexpr const char* kKey = "MakerSecretKey42";

TEST(EscapeToolTest, EncryptAndDecryptFilesWithTheGamesFraming) {
    testing_support::TempFolder folder("escape-tool");
    // The explicit length keeps the embedded zero: 8 characters of JSON, 1 zero byte, 6 letters
    // and 1 byte 0xff make 16. Without it the string would end after the JSON.
    const std::string plain = std::string("{\"a\": 1}\0binary\xff", 16);
    folder.Write("plain.json", plain);
    const fs::path in = folder.Path() / "plain.json", sealed = folder.Path() / "sealed.bytes", back = folder.Path() / "back.json";
    EXPECT_EQ(Tool({"encrypt", "--key", kKey, in.string(), sealed.string()}).status, 0);
    // Comparing with NBEncrypt catches a framing mistake that encrypt and decrypt share, which the
    // round trip below would let through.
    EXPECT_EQ(ReadBytes(sealed), Enciphered(plain, kKey));
    EXPECT_EQ(Tool({"decrypt", "--key", kKey, sealed.string(), back.string()}).status, 0);
    EXPECT_EQ(ReadBytes(back), plain);
}

TEST(EscapeToolTest, InputsLongerThanOneReadAndOfAnyLengthRoundTrip) {
    testing_support::TempFolder folder("escape-tool");
    // 65535, 65536 and 65537 straddle a 64 KiB boundary, 300001 runs past four such blocks, and 4
    // and 5 lie on and just after a four-byte boundary.
    for (const std::size_t length : {1u, 4u, 5u, 65535u, 65536u, 65537u, 300001u}) {
        SCOPED_TRACE(length);
        std::string plain(length, '\0');
        // The product alone would repeat every 256 bytes; the shifted term alters it every 128. At
        // i = 128 the low byte of the product is 128, and xor 1 gives 129. At i = 0 the value is
        // 0, so the one-byte input is a lone zero byte.
        for (std::size_t i = 0; i < length; ++i) plain[i] = static_cast<char>((i * 131) ^ (i >> 7));
        folder.Write("plain.bin", plain);
        const fs::path in = folder.Path() / "plain.bin", sealed = folder.Path() / "sealed.bin", back = folder.Path() / "back.bin";
        // Asserted, because the checks below read the sealed file this call must have written.
        ASSERT_EQ(Tool({"encrypt", "--key", kKey, in.string(), sealed.string()}).status, 0);
        EXPECT_EQ(ReadBytes(sealed), Enciphered(plain, kKey)) << "from a file";
        EXPECT_EQ(Tool({"encrypt", "--key", kKey}, plain).out, Enciphered(plain, kKey)) << "from standard input";
        ASSERT_EQ(Tool({"decrypt", "--key", kKey, sealed.string(), back.string()}).status, 0);
        EXPECT_EQ(ReadBytes(back), plain);
        EXPECT_EQ(Tool({"decrypt", "--key", kKey}, Enciphered(plain, kKey)).out, plain);
    }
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
    // Sealed under a different key, so deciphering with kKey has to be noticed and refused.
    folder.Write("sealed.bytes", Enciphered("plans", "another key"));
    const fs::path out = folder.Path() / "out.json";
    const Outcome outcome = Tool({"decrypt", "--key", kKey, (folder.Path() / "sealed.bytes").string(), out.string()});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.err.find("does not decipher with this key"), std::string::npos) << outcome.err;
    // The output path did not exist before the call, so its absence shows that a failed decipher
    // does not leave even an empty file.
    EXPECT_FALSE(fs::exists(out));
    EXPECT_EQ((outcome.out + outcome.err).find(kKey), std::string::npos);
    // A missing input is a failed operation with status 1, not a usage error with status 2.
    EXPECT_EQ(Tool({"decrypt", "--key", kKey, (folder.Path() / "missing").string()}).status, 1);
}

TEST(EscapeToolTest, UsageErrorsExitWithTwo) {
    EXPECT_EQ(Tool({}).status, 2);
    EXPECT_EQ(Tool({"encrypt"}).status, 2) << "--key is required";
    // Neither a data folder nor a source for the key is given here.
    EXPECT_EQ(Tool({"save", "show"}).status, 2);
    EXPECT_EQ(Tool({"--help"}).status, 0);
}

TEST(EscapeToolTest, SaveShowPrintsBothFilesAsIndentedJsonWithThePackageIdentifier) {
    testing_support::TempFolder content("escape-content"), data("escape-data");
    // The leading comment line means the settings reader has to accept more than strict JSON. The
    // identifier is also the key that seals UserData.Qiro below, and no --key is passed.
    content.Write("ProjectSettings.json", "// settings\n{\"identifier\": \"com.qiro.escape\", \"scenes\": []}");
    data.Write("UserData.Qiro", Enciphered(R"({"SceneID":3,"IsSound":false})", "com.qiro.escape"));
    const Outcome outcome = Tool({"save", "show", "--content", content.Path().string(), data.Path().string()});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    // An absent PmData.Qiro is mentioned in the output but does not count as a failure, so the
    // status stays 0.
    EXPECT_EQ(outcome.out, "UserData.Qiro:\n{\n  \"SceneID\": 3,\n  \"IsSound\": false\n}\nPmData.Qiro:\n  (no such file)\n");
    EXPECT_EQ(outcome.out.find("com.qiro.escape"), std::string::npos) << "the key is not printed";

    // The two files are now sealed under different keys, so one run meets a failure and a success:
    // the readable file is still printed, while the status reports the other.
    data.Write("PmData.Qiro", Enciphered(R"({"states":[]})", kKey));
    const Outcome withKey = Tool({"save", "show", "--key", kKey, data.Path().string()});
    EXPECT_EQ(withKey.status, 1) << "UserData.Qiro does not decipher with that key";
    EXPECT_NE(withKey.out.find("PmData.Qiro:\n{\n  \"states\": []\n}"), std::string::npos) << withKey.out;
    EXPECT_NE(withKey.err.find("UserData.Qiro does not decipher with this key"), std::string::npos);
    EXPECT_EQ((withKey.out + withKey.err).find(kKey), std::string::npos);

    // The data folder doubles as the content folder; it holds no ProjectSettings.json, so there is
    // no identifier to use as the key.
    const Outcome noSettings = Tool({"save", "show", "--content", data.Path().string(), data.Path().string()});
    EXPECT_EQ(noSettings.status, 1);
    EXPECT_NE(noSettings.err.find("no save key"), std::string::npos);
}

TEST(EscapeToolTest, AFailedWriteLeavesTheOutputFileAsItWas) {
    testing_support::TempFolder folder("escape-tool");
    const fs::path in = folder.Path() / "plain.json", out = folder.Path() / "UserData.Qiro";
    folder.Write("plain.json", std::string(8192, 'p'));
    folder.Write("UserData.Qiro", Enciphered("the previous save", kKey));
    Outcome outcome;
    {
        // The limit of 256 bytes is far below the 8192 bytes of input, so writing the result must
        // fail. The previous save is written before it starts, and the block ends its lifetime
        // before the results are checked.
        const testing_support::FileSizeLimit diskFull(256);
        outcome = Tool({"encrypt", "--key", kKey, in.string(), out.string()});
    }
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.err.find("cannot write " + out.string()), std::string::npos) << outcome.err;
    EXPECT_EQ(ReadBytes(out), Enciphered("the previous save", kKey));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.Path())) names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted; upper case sorts before
    // lower case, which puts UserData.Qiro first.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"UserData.Qiro", "plain.json"})) << "no temporary file is left";
}

TEST(EscapeToolTest, InputsThatCannotBeReadAreErrorsNotCrashes) {
    testing_support::TempFolder folder("escape-tool");
    const Outcome folderIn = Tool({"decrypt", "--key", kKey, folder.Path().string()});
    EXPECT_EQ(folderIn.status, 1);
    EXPECT_NE(folderIn.err.find("cannot be read"), std::string::npos) << folderIn.err;

    // A save nested beyond the reader's bound and one that is a FIFO: both reported, neither crashes or blocks.
    std::string deep(20000, '[');
    // The brackets balance, so nesting depth is the only thing to object to.
    deep += std::string(20000, ']');
    folder.Write("UserData.Qiro", Enciphered(deep, kKey));
    // Opening a FIFO for reading normally waits for a writer, and none exists here, so a tool that
    // simply opened it would hang the test.
    ASSERT_EQ(::mkfifo((folder.Path() / "PmData.Qiro").c_str(), 0644), 0);
    const Outcome shown = Tool({"save", "show", "--key", kKey, folder.Path().string()});
    EXPECT_EQ(shown.status, 1);
    EXPECT_NE(shown.err.find("UserData.Qiro: arrays and objects nest deeper than"), std::string::npos) << shown.err;
    EXPECT_NE(shown.err.find("PmData.Qiro is a FIFO"), std::string::npos) << shown.err;

    // The identifier is refused as a key, and the run then ends without one, hence both messages
    // are expected.
    folder.Write("ProjectSettings.json", R"({"identifier": "../..", "scenes": []})");
    const Outcome badIdentifier = Tool({"save", "show", "--content", folder.Path().string(), folder.Path().string()});
    EXPECT_EQ(badIdentifier.status, 1);
    EXPECT_NE(badIdentifier.err.find("is not a plain reverse-domain name"), std::string::npos) << badIdentifier.err;
    EXPECT_NE(badIdentifier.err.find("no save key"), std::string::npos) << badIdentifier.err;
}

}  // namespace
