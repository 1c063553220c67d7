#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Nimbo {

using NBBytes = std::vector<std::uint8_t>;
using NBByteView = std::span<const std::uint8_t>;

// The program's one cipher: XXTEA over whole byte buffers, with the plain length appended
// as a last 32-bit word before enciphering. A buffer of L bytes (L >= 1) enciphers to
// 4 * ceil(L / 4) + 4 bytes, little-endian, with no header and no checksum; the empty
// buffer stays empty. Keys are used as exactly 16 bytes (cut, or padded with zeros).
// Deciphering checks the length word and gives nothing when it is out of range (another
// key, a truncated buffer, or data that was not made by Encrypt).
//
// Texts are UTF-8. Nothing here logs: callers decide what a failure means, and plain texts
// and keys never reach a log.
class NBEncrypt {
public:
    static constexpr std::uint32_t delta = 0x9E3779B9u;

    static NBBytes Encrypt(NBByteView data, NBByteView key);
    static NBBytes Encrypt(std::string_view data, NBByteView key);
    static NBBytes Encrypt(NBByteView data, std::string_view key);
    static NBBytes Encrypt(std::string_view data, std::string_view key);

    static std::string EncryptToBase64String(NBByteView data, NBByteView key);
    static std::string EncryptToBase64String(std::string_view data, NBByteView key);
    static std::string EncryptToBase64String(NBByteView data, std::string_view key);
    static std::string EncryptToBase64String(std::string_view data, std::string_view key);

    static std::optional<NBBytes> Decrypt(NBByteView data, NBByteView key);
    static std::optional<NBBytes> Decrypt(NBByteView data, std::string_view key);
    // Base64-decodes, then deciphers; nothing when either step fails.
    static std::optional<NBBytes> DecryptBase64String(std::string_view data, NBByteView key);
    static std::optional<NBBytes> DecryptBase64String(std::string_view data, std::string_view key);
    // Deciphers; the plain bytes as text (not checked to be UTF-8, see IsUtf8).
    static std::optional<std::string> DecryptToString(NBByteView data, NBByteView key);
    static std::optional<std::string> DecryptToString(NBByteView data, std::string_view key);
    static std::optional<std::string> DecryptBase64StringToString(std::string_view data, NBByteView key);
    static std::optional<std::string> DecryptBase64StringToString(std::string_view data, std::string_view key);

    // In place, for a caller that holds a whole file in one buffer (the tool). `buffer`
    // holds the plain bytes first and has EncipheredSize(plainSize) bytes: the padding and
    // the length word are written after them, and the whole is enciphered.
    static std::size_t EncipheredSize(std::size_t plainSize);
    static void EncryptInPlace(std::span<std::uint8_t> buffer, std::size_t plainSize, NBByteView key);
    // `buffer` holds `size` enciphered bytes, zero-padded to whole words; deciphered in
    // place, the plain bytes are its first ones: their count, or nothing when the length
    // word is out of range.
    static std::optional<std::size_t> DecryptInPlace(std::span<std::uint8_t> buffer, std::size_t size, NBByteView key);

    // The steps, public for the tool and the tests.
    // Bytes to little-endian words (the last one zero-padded), plus the length word if asked.
    static std::vector<std::uint32_t> ToUInt32Array(NBByteView data, bool includeLength);
    // Words to bytes; with includeLength the last word is the length to keep, and an out of
    // range length gives nothing.
    static std::optional<NBBytes> ToByteArray(const std::vector<std::uint32_t>& words, bool includeLength);
    // The key as 16 bytes.
    static std::array<std::uint8_t, 16> FixKey(NBByteView key);
    static std::uint32_t MX(std::uint32_t sum, std::uint32_t y, std::uint32_t z, std::uint32_t p, std::uint32_t e,
                            const std::uint32_t* k);
    // Word-level XXTEA, in place; nothing is done with fewer than two words.
    static void Encrypt(std::vector<std::uint32_t>& v, const std::uint32_t* k);
    static void Decrypt(std::vector<std::uint32_t>& v, const std::uint32_t* k);
    // 6 + 52 / n.
    static std::uint32_t Rounds(std::size_t words) { return static_cast<std::uint32_t>(6 + 52 / words); }

    static bool IsUtf8(std::string_view text);
    static NBByteView AsBytes(std::string_view text) {
        return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
    }
};

}  // namespace Nimbo
