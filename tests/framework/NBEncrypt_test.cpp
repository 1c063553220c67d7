/*
 * Checks a block cipher on 32-bit words, its byte, text and Base64 forms, and a UTF-8 test,
 * against fixed vectors, a second implementation in the textbook namespace and round trips. Word
 * tests encipher a vector in place with a pointer to four key words; buffer tests get new bytes
 * back and, when deciphering, an optional that is empty on refusal. Random data comes from fixed
 * seeds, so a failing case repeats with the same bytes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "framework/Base64.h"
#include "framework/NBEncrypt.h"
#include "support/TextbookXxtea.h"

using Nimbo::NBBytes;
using Nimbo::NBEncrypt;
using Words = std::vector<std::uint32_t>;

namespace {

// Takes the generator by reference, so successive calls continue one sequence and reordering them
// changes a test's data.
NBBytes RandomBytes(std::mt19937& random, std::size_t size) {
    NBBytes out(size);
    for (auto& b : out) b = static_cast<std::uint8_t>(random());
    return out;
}

// Little-endian words of a hex text, as published vectors write blocks and keys.
Words WordsOf(const std::string& hex) {
    Words out;
    for (std::size_t i = 0; i < hex.size(); i += 8) {
        std::uint32_t word = 0;
        // The first pair of digits lands in the lowest byte: "01020408" becomes 0x08040201. Texts
        // come in groups of 8 digits, as substr or stoul throws when a pair is missing.
        for (int b = 0; b < 4; ++b) word |= static_cast<std::uint32_t>(std::stoul(hex.substr(i + 2 * b, 2), nullptr, 16)) << (8 * b);
        out.push_back(word);
    }
    return out;
}

TEST(NBEncryptTest, KnownAnswersOfThePublishedCipher) {
    struct Vector {
        const char* key;
        const char* plain;
        const char* cipher;
    };
    const Vector vectors[] = {
        {"00000000000000000000000000000000", "0000000000000000", "ab043705808c5d57"},
        {"0102040810204080fffefcf8f0e0c080", "0000000000000000", "d1e78be2c746728a"},
        {"9e3779b99b9773e9b979379e6b695156", "ffffffffffffffff", "67ed0ea8e8973fc5"},
        {"0102040810204080fffefcf8f0e0c080", "fffefcf8f0e0c080", "8c3707c01c7fccc4"},
    };
    for (const Vector& vector : vectors) {
        SCOPED_TRACE(vector.cipher);
        Words block = WordsOf(vector.plain);
        const Words key = WordsOf(vector.key);
        NBEncrypt::Encrypt(block, key.data());
        EXPECT_EQ(block, WordsOf(vector.cipher));
        NBEncrypt::Decrypt(block, key.data());
        EXPECT_EQ(block, WordsOf(vector.plain));
    }
}

TEST(NBEncryptTest, AgreesWithTheReferenceCodeOnLongerBlocks) {
    std::mt19937 random(7);
    // Sizes on both sides of a change in the round count: 13 and 14 words take 10 and 9 rounds, 52
    // and 53 take 7 and 6.
    for (int n : {2, 3, 4, 5, 13, 14, 26, 27, 52, 53, 54, 200}) {
        SCOPED_TRACE(n);
        Words block(static_cast<std::size_t>(n)), key(4);
        for (auto& w : block) w = static_cast<std::uint32_t>(random());
        for (auto& w : key) w = static_cast<std::uint32_t>(random());
        Words expected = block;
        textbook::btea(expected.data(), n, key.data());
        Words actual = block;
        NBEncrypt::Encrypt(actual, key.data());
        EXPECT_EQ(actual, expected);
        // A negative count makes the reference decipher. Its own round trip is checked first,
        // which tells a broken reference from a broken Decrypt.
        textbook::btea(expected.data(), -n, key.data());
        EXPECT_EQ(expected, block);
        NBEncrypt::Decrypt(actual, key.data());
        EXPECT_EQ(actual, block);
    }
}

TEST(NBEncryptTest, BufferFormsAgreeWithTheTextbookOnEveryLength) {
    std::mt19937 random(11);
    std::vector<std::size_t> lengths;
    // Covers each remainder modulo 4, hence each fill of the last word, and goes through the 17
    // key lengths several times.
    for (std::size_t length = 0; length <= 300; ++length) lengths.push_back(length);
    for (std::size_t length : {1021u, 1022u, 1023u, 1024u, 4093u, 4096u, 65537u}) lengths.push_back(length);
    for (std::size_t length : lengths) {
        SCOPED_TRACE(length);
        const NBBytes data = RandomBytes(random, length);
        // Keys of every length up to 16 bytes, which the cipher pads with zeros.
        const NBBytes key = RandomBytes(random, length % 17);
        // The reference takes a fixed 16-byte key, so the padding is done here: at length 20 the
        // key has 20 % 17 = 3 bytes and 13 stay zero. The copy fits because the remainder is at
        // most 16.
        std::array<std::uint8_t, 16> padded{};
        std::copy(key.begin(), key.end(), padded.begin());
        const NBBytes enciphered = NBEncrypt::Encrypt(data, key);
        ASSERT_EQ(enciphered, textbook::EncryptBuffer(data.data(), data.size(), padded));
        EXPECT_EQ(NBEncrypt::Decrypt(enciphered, key), data);
        EXPECT_EQ(NBEncrypt::DecryptToString(enciphered, key), std::string(data.begin(), data.end()));
        // Bytes that Encrypt did not make: the same answer, a result or none, as the textbook.
        const NBBytes noise = RandomBytes(random, length);
        EXPECT_EQ(NBEncrypt::Decrypt(noise, key), textbook::DecryptBuffer(noise.data(), noise.size(), padded));
    }
}

TEST(NBEncryptTest, RoundsFollowTheBlockLength) {
    // The expected counts are 6 + 52 / words in integer division: 3 words give 6 + 17 = 23, and
    // from 53 words on the quotient is 0, leaving 6.
    const std::pair<std::size_t, std::uint32_t> cases[] = {{2, 32}, {3, 23}, {14, 9}, {52, 7}, {53, 6}, {1000, 6}};
    for (auto [words, rounds] : cases) EXPECT_EQ(NBEncrypt::Rounds(words), rounds) << words << " words";
}

TEST(NBEncryptTest, EncipheredSizeIsTheWordsPlusTheLengthWord) {
    // Bytes are rounded up to whole words and one word is added: 5 bytes need 2 + 1 words, so 12
    // bytes. Zero is the exception and yields nothing, not a lone length word.
    const std::pair<std::size_t, std::size_t> cases[] = {{0, 0}, {1, 8}, {3, 8}, {4, 8}, {5, 12}, {8, 12}, {9, 16}, {1024, 1028}};
    std::mt19937 random(1);
    for (auto [plain, cipher] : cases) {
        SCOPED_TRACE(plain);
        const NBBytes data = RandomBytes(random, plain);
        const NBBytes enciphered = NBEncrypt::Encrypt(data, std::string_view("com.qiro.escape"));
        EXPECT_EQ(enciphered.size(), cipher);
        EXPECT_EQ(NBEncrypt::Decrypt(enciphered, std::string_view("com.qiro.escape")), data);
    }
}

TEST(NBEncryptTest, ThePlainLengthIsTheLastWordBeforeEnciphering) {
    const NBBytes data{'a', 'b', 'c', 'd', 'e'};
    // 'a' (0x61) sits in the lowest byte of the first word, 'e' is padded with zeros to a word of
    // its own, and the trailing 5 is what the true flag appends.
    const Words expectedPlain{0x64636261u, 0x00000065u, 5u};
    EXPECT_EQ(NBEncrypt::ToUInt32Array(data, true), expectedPlain);
    Words enciphered = expectedPlain;
    const Words key = NBEncrypt::ToUInt32Array(std::vector<std::uint8_t>(16, 0x11), false);
    NBEncrypt::Encrypt(enciphered, key.data());
    // The flag is false because the last word is cipher text by now and cannot be read as a
    // length.
    EXPECT_EQ(NBEncrypt::Encrypt(data, NBBytes(16, 0x11)), *NBEncrypt::ToByteArray(enciphered, false));
}

TEST(NBEncryptTest, KeysAreCutOrPaddedToSixteenBytes) {
    const std::string text = "{\"SceneID\": 8}";
    // Only the first 16 bytes of the launch key take part.
    EXPECT_EQ(NBEncrypt::Encrypt(text, std::string_view("HorvenDuskMantle0")), NBEncrypt::Encrypt(text, std::string_view("HorvenDuskMantle")));
    // The two keys differ in their 17th byte, so the text comes back only if both directions
    // ignore it.
    EXPECT_EQ(NBEncrypt::DecryptToString(NBEncrypt::Encrypt(text, std::string_view("HorvenDuskMantleX")), std::string_view("HorvenDuskMantle0")),
              text);
    // A short key and the same key padded with zero bytes.
    const std::string padded("com.qiro\0\0\0\0\0\0\0\0", 16);
    EXPECT_EQ(NBEncrypt::Encrypt(text, std::string_view("com.qiro")), NBEncrypt::Encrypt(text, std::string_view(padded)));
    EXPECT_NE(NBEncrypt::Encrypt(text, std::string_view("com.qiro")), NBEncrypt::Encrypt(text, std::string_view("com.qirp")));
}

TEST(NBEncryptTest, ALengthWordOutOfRangeGivesNothing) {
    const Words key{1, 2, 3, 4};
    const std::vector<std::uint8_t> keyBytes = *NBEncrypt::ToByteArray(key, false);
    // Three words: room for 8 bytes, so lengths 5..8 are valid.
    for (std::uint32_t length : {0u, 4u, 5u, 8u, 9u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(length);
        // Enciphered by the word form so that the length word can hold values the buffer form
        // would not write.
        Words block{0x64636261u, 0x68676665u, length};
        NBEncrypt::Encrypt(block, key.data());
        const auto result = NBEncrypt::Decrypt(*NBEncrypt::ToByteArray(block, false), keyBytes);
        // Two data words stand for 5 to 8 bytes because 4 would have fitted in one word. The
        // largest 32-bit value shows that the range check does not wrap around.
        EXPECT_EQ(result.has_value(), length >= 5 && length <= 8);
        if (result) {
            EXPECT_EQ(result->size(), length);
        }
    }
    const NBBytes enciphered = NBEncrypt::Encrypt(std::string_view("a save of the game"), keyBytes);
    // The 18 bytes take 5 data words, so the deciphered last word would have to be 17 to 20 to be
    // accepted; with this key it is not.
    EXPECT_FALSE(NBEncrypt::Decrypt(enciphered, std::string_view("another key")).has_value());
    EXPECT_FALSE(NBEncrypt::Decrypt(NBBytes(enciphered.begin(), enciphered.end() - 4), keyBytes).has_value()) << "truncated";
}

TEST(NBEncryptTest, TheEmptyTextStaysEmpty) {
    EXPECT_TRUE(NBEncrypt::Encrypt(std::string_view(""), std::string_view("key")).empty());
    // A present but empty text, unlike the empty optional of a refusal.
    EXPECT_EQ(NBEncrypt::DecryptToString(NBBytes{}, std::string_view("key")), "");
    EXPECT_EQ(NBEncrypt::EncryptToBase64String(std::string_view(""), std::string_view("key")), "");
}

TEST(NBEncryptTest, TextAndBase64FormsMatchTheByteForm) {
    const std::string text = "前往书房 — {\"bag\": [1, 2]}";
    const std::string key = "com.qiro.escape";
    const NBBytes bytes = NBEncrypt::Encrypt(text, key);
    EXPECT_EQ(NBEncrypt::Encrypt(NBEncrypt::AsBytes(text), NBEncrypt::AsBytes(key)), bytes);
    const std::string base64 = NBEncrypt::EncryptToBase64String(text, key);
    EXPECT_EQ(base64, Nimbo::Base64::Encode(bytes));
    EXPECT_EQ(NBEncrypt::DecryptBase64StringToString(base64, key), text);
    EXPECT_EQ(NBEncrypt::DecryptBase64String(base64, NBEncrypt::AsBytes(key)), NBBytes(text.begin(), text.end()));
    EXPECT_FALSE(NBEncrypt::DecryptBase64StringToString("not base64!", key).has_value());
}

TEST(Base64Test, StandardVectorsAndRefusals) {
    const std::pair<const char*, const char*> vectors[] = {{"", ""},         {"f", "Zg=="},       {"fo", "Zm8="},
                                                           {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
                                                           {"foobar", "Zm9vYmFy"}};
    for (auto [plain, encoded] : vectors) {
        const std::string_view text(plain);
        EXPECT_EQ(Nimbo::Base64::Encode(NBEncrypt::AsBytes(text)), encoded);
        EXPECT_EQ(Nimbo::Base64::Decode(encoded), NBBytes(text.begin(), text.end()));
    }
    EXPECT_EQ(Nimbo::Base64::Decode("Zm9v\nYmFy"), (NBBytes{'f', 'o', 'o', 'b', 'a', 'r'}));
    // In order: padding too short, padding too long, data after padding, a character outside the
    // alphabet, and padding before a data character.
    for (const char* bad : {"Zg=", "Z===", "Zg==Zg==", "Zm9*", "Zm=v"}) EXPECT_FALSE(Nimbo::Base64::Decode(bad).has_value()) << bad;
}

TEST(NBEncryptTest, Utf8Check) {
    // The refused texts hold a lead byte without its follower, an overlong two-byte '/', the
    // surrogate U+D800, bytes that UTF-8 does not use, and a continuation byte with no lead.
    const std::pair<std::string, bool> cases[] = {
        {"plain", true},         {"书房", true},          {"\xF0\x9F\x94\x91", true},  {"\xC3", false},
        {"\xC0\xAF", false},     {"\xED\xA0\x80", false}, {"\xFF\xFE", false},         {"ok\x80", false},
    };
    for (const auto& [text, valid] : cases) EXPECT_EQ(NBEncrypt::IsUtf8(text), valid) << testing::PrintToString(text);
}

}  // namespace
