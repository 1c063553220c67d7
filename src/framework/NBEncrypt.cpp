/*
 * Enciphers and deciphers bytes and text under a 128-bit key with the XXTEA block mixing,
 * optionally wrapped in Base64. The plain bytes are zero-padded to whole little-endian words, one
 * word with their length is appended, and the run is mixed as a single block. Deciphering undoes
 * the mixing, then uses the last word to decide how many bytes to keep, giving nothing when it
 * does not fit the size. The byte and text forms end in EncryptInPlace or DecryptInPlace; the
 * word-array forms reach the same two loops through WordArray. No state is kept between calls.
 */
#include "framework/NBEncrypt.h"

#include <bit>
#include <cstring>

#include "engine/core/Utf8.h"
#include "framework/Base64.h"

namespace Nimbo {
namespace {

// 32-bit words in memory, as the word-level forms take them.
struct WordArray {
    std::uint32_t* words;
    std::uint32_t Get(std::size_t i) const { return words[i]; }
    void Set(std::size_t i, std::uint32_t word) const { words[i] = word; }
};

// Little-endian words read and written in place in a byte buffer (at any alignment): the
// buffer forms work in their output, so no bytes are moved one by one to and from words.
struct LittleEndianWords {
    std::uint8_t* bytes;
    std::uint32_t Get(std::size_t i) const {
        std::uint32_t word;
        // Going through memcpy keeps the access valid at odd addresses, where a cast to a word
        // pointer would not be.
        std::memcpy(&word, bytes + 4 * i, 4);
        return SwapIfBigEndian(word);
    }
    void Set(std::size_t i, std::uint32_t word) const {
        word = SwapIfBigEndian(word);
        std::memcpy(bytes + 4 * i, &word, 4);
    }
    // Little-endian to native and back: the same swap both ways.
    static std::uint32_t SwapIfBigEndian(std::uint32_t word) {
        if constexpr (std::endian::native == std::endian::big) {
            word = ((word & 0xFF) << 24) | ((word & 0xFF00) << 8) | ((word >> 8) & 0xFF00) | (word >> 24);
        }
        return word;
    }
};

using Key = std::array<std::uint32_t, 4>;

// Whole words holding `size` bytes.
std::size_t WordsFor(std::size_t size) { return size / 4 + (size % 4 != 0 ? 1 : 0); }

// Packs the key low byte first by shifting, so the four words are the same on any host byte order.
Key KeyWords(NBByteView key) {
    const std::array<std::uint8_t, 16> fixed = NBEncrypt::FixKey(key);
    Key k{};
    for (std::size_t i = 0; i < 16; ++i) k[i / 4] |= std::uint32_t{fixed[i]} << (8 * (i % 4));
    return k;
}

// The key is taken by value: a local copy cannot alias the words being written, so the
// compiler need not assume each store may have changed it.
template <class Words>
void Encipher(Words v, std::size_t n, const Key k) {
    // A single word has no neighbour to mix with, so it is left unchanged.
    if (n < 2) return;
    const std::uint32_t last = static_cast<std::uint32_t>(n - 1);
    // The words form a ring: the word before the first is the last one, so z starts there. From
    // then on z carries the word just written.
    std::uint32_t z = v.Get(last);
    std::uint32_t y = 0;
    std::uint32_t sum = 0;
    for (std::uint32_t round = NBEncrypt::Rounds(n); round > 0; --round) {
        sum += NBEncrypt::delta;
        // Changes the order in which the key words are used from round to round. MX picks k[(p &
        // 3) ^ e], which stays within 0 to 3: p = 5 and e = 2 give 1 ^ 2 = 3.
        const std::uint32_t e = (sum >> 2) & 3;
        std::uint32_t p = 0;
        for (; p < last; ++p) {
            y = v.Get(p + 1);
            z = v.Get(p) + NBEncrypt::MX(sum, y, z, p, e, k.data());
            v.Set(p, z);
        }
        // The last word's successor is word 0, already changed in this round. Decipher relies on
        // this order. Here p equals last, as MX expects.
        y = v.Get(0);
        z = v.Get(last) + NBEncrypt::MX(sum, y, z, p, e, k.data());
        v.Set(last, z);
    }
}

// Runs Encipher backwards: rounds from last to first, words from last to first. Each word then
// sees the neighbours it was mixed with, a predecessor not yet restored and a successor already
// restored, so subtracting the same MX value recovers it.
template <class Words>
void Decipher(Words v, std::size_t n, const Key k) {
    if (n < 2) return;
    const std::uint32_t last = static_cast<std::uint32_t>(n - 1);
    std::uint32_t y = v.Get(0);
    std::uint32_t z = 0;
    // The value Encipher's sum ended on, wrapped modulo 2^32 in the same way. Rounds depends on n,
    // so both directions must be given the same number of words.
    std::uint32_t sum = NBEncrypt::Rounds(n) * NBEncrypt::delta;
    while (sum != 0) {
        const std::uint32_t e = (sum >> 2) & 3;
        std::uint32_t p = last;
        for (; p > 0; --p) {
            z = v.Get(p - 1);
            y = v.Get(p) - NBEncrypt::MX(sum, y, z, p, e, k.data());
            v.Set(p, y);
        }
        z = v.Get(last);
        y = v.Get(0) - NBEncrypt::MX(sum, y, z, p, e, k.data());
        v.Set(0, y);
        sum -= NBEncrypt::delta;
    }
}

// Deciphers into a new buffer of bytes or of text (both hold chars of one byte), or gives
// nothing when the length word is out of range.
template <class Buffer>
std::optional<Buffer> DecipherBuffer(NBByteView data, NBByteView key) {
    if (data.empty()) return Buffer{};
    // Rounded up to whole words because the loops read and write four bytes at a time. A size that
    // is no multiple of 4 gets zero bytes at the end.
    Buffer out(4 * WordsFor(data.size()), typename Buffer::value_type{});
    std::memcpy(out.data(), data.data(), data.size());
    const std::optional<std::size_t> length =
        NBEncrypt::DecryptInPlace({reinterpret_cast<std::uint8_t*>(out.data()), out.size()}, data.size(), key);
    if (!length) return std::nullopt;
    // Cuts off the padding and the length word.
    out.resize(*length);
    return out;
}

}  // namespace

// Packs bytes low byte first. Bytes 1, 2, 3, 4, 5 become 0x04030201 and 0x00000005, followed by a
// word of 5 when the length is included. Empty input with a length gives the single word 0.
std::vector<std::uint32_t> NBEncrypt::ToUInt32Array(NBByteView data, bool includeLength) {
    const std::size_t words = (data.size() + 3) / 4;
    std::vector<std::uint32_t> out(includeLength ? words + 1 : words, 0);
    for (std::size_t i = 0; i < data.size(); ++i) out[i / 4] |= std::uint32_t{data[i]} << (8 * (i % 4));
    if (includeLength) out.back() = static_cast<std::uint32_t>(data.size());
    return out;
}

std::optional<NBBytes> NBEncrypt::ToByteArray(const std::vector<std::uint32_t>& words, bool includeLength) {
    long long length = static_cast<long long>(words.size()) * 4;
    if (includeLength) {
        if (words.empty()) return std::nullopt;
        const long long room = length - 4;
        const long long m = words.back();
        // The length must need exactly the words before it. With three words, room is 8 and 5 to 8
        // are accepted; 4 would have needed one word less. Signed 64-bit values let room - 3 go
        // below zero when the length word stands alone.
        if (m < room - 3 || m > room) return std::nullopt;
        length = m;
    }
    NBBytes out(static_cast<std::size_t>(length));
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<std::uint8_t>(words[i / 4] >> (8 * (i % 4)));
    return out;
}

// Shorter keys are filled up with zero bytes; bytes after the sixteenth have no effect.
std::array<std::uint8_t, 16> NBEncrypt::FixKey(NBByteView key) {
    std::array<std::uint8_t, 16> fixed{};
    for (std::size_t i = 0; i < fixed.size() && i < key.size(); ++i) fixed[i] = key[i];
    return fixed;
}

std::uint32_t NBEncrypt::MX(std::uint32_t sum, std::uint32_t y, std::uint32_t z, std::uint32_t p, std::uint32_t e,
                            const std::uint32_t* k) {
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

// Works on the words as given, adding neither padding nor a length; ToUInt32Array can append one
// beforehand. k must point to four words.
void NBEncrypt::Encrypt(std::vector<std::uint32_t>& v, const std::uint32_t* k) {
    Encipher(WordArray{v.data()}, v.size(), Key{k[0], k[1], k[2], k[3]});
}

void NBEncrypt::Decrypt(std::vector<std::uint32_t>& v, const std::uint32_t* k) {
    Decipher(WordArray{v.data()}, v.size(), Key{k[0], k[1], k[2], k[3]});
}

// Five bytes take two words plus the length word, so 12 bytes. Empty input stays empty and gets no
// length word.
std::size_t NBEncrypt::EncipheredSize(std::size_t plainSize) { return plainSize == 0 ? 0 : 4 * (WordsFor(plainSize) + 1); }

// The buffer must hold at least EncipheredSize(plainSize) bytes, with the plain bytes at its
// start.
void NBEncrypt::EncryptInPlace(std::span<std::uint8_t> buffer, std::size_t plainSize, NBByteView key) {
    if (plainSize == 0) return;
    // The plain bytes, zero-padded to whole words, and the length word, enciphered where
    // they are.
    const std::size_t words = WordsFor(plainSize) + 1;
    // Clears the padding so that leftover buffer contents never reach the output. For five bytes
    // this zeroes bytes 5 to 11, and the length then overwrites 8 to 11.
    std::memset(buffer.data() + plainSize, 0, 4 * words - plainSize);
    const LittleEndianWords v{buffer.data()};
    v.Set(words - 1, static_cast<std::uint32_t>(plainSize));
    Encipher(v, words, KeyWords(key));
}

// The buffer must reach up to the next multiple of four bytes after size. Its contents are
// overwritten even when the result is nothing.
std::optional<std::size_t> NBEncrypt::DecryptInPlace(std::span<std::uint8_t> buffer, std::size_t size, NBByteView key) {
    if (size == 0) return 0;
    const std::size_t words = WordsFor(size);
    const LittleEndianWords v{buffer.data()};
    Decipher(v, words, KeyWords(key));
    const long long room = static_cast<long long>(4 * words) - 4;
    const long long length = v.Get(words - 1);
    // The same range rule as in ToByteArray: 12 enciphered bytes can only stand for 5 to 8 plain
    // ones.
    if (length < room - 3 || length > room) return std::nullopt;
    return static_cast<std::size_t>(length);
}

NBBytes NBEncrypt::Encrypt(NBByteView data, NBByteView key) {
    NBBytes out(EncipheredSize(data.size()));
    // Skipped for empty input, whose data pointer may be null, which memcpy does not allow even
    // for zero bytes.
    if (!data.empty()) std::memcpy(out.data(), data.data(), data.size());
    EncryptInPlace(out, data.size(), key);
    return out;
}

NBBytes NBEncrypt::Encrypt(std::string_view data, NBByteView key) { return Encrypt(AsBytes(data), key); }
NBBytes NBEncrypt::Encrypt(NBByteView data, std::string_view key) { return Encrypt(data, AsBytes(key)); }
NBBytes NBEncrypt::Encrypt(std::string_view data, std::string_view key) { return Encrypt(AsBytes(data), AsBytes(key)); }

std::string NBEncrypt::EncryptToBase64String(NBByteView data, NBByteView key) { return Base64::Encode(Encrypt(data, key)); }
std::string NBEncrypt::EncryptToBase64String(std::string_view data, NBByteView key) {
    return EncryptToBase64String(AsBytes(data), key);
}
std::string NBEncrypt::EncryptToBase64String(NBByteView data, std::string_view key) {
    return EncryptToBase64String(data, AsBytes(key));
}
std::string NBEncrypt::EncryptToBase64String(std::string_view data, std::string_view key) {
    return EncryptToBase64String(AsBytes(data), AsBytes(key));
}

std::optional<NBBytes> NBEncrypt::Decrypt(NBByteView data, NBByteView key) { return DecipherBuffer<NBBytes>(data, key); }

std::optional<NBBytes> NBEncrypt::Decrypt(NBByteView data, std::string_view key) { return Decrypt(data, AsBytes(key)); }

// Gives nothing both for text that Base64 cannot decode and for a length word out of range; the
// caller cannot tell which.
std::optional<NBBytes> NBEncrypt::DecryptBase64String(std::string_view data, NBByteView key) {
    auto bytes = Base64::Decode(data);
    if (!bytes) return std::nullopt;
    return Decrypt(*bytes, key);
}

std::optional<NBBytes> NBEncrypt::DecryptBase64String(std::string_view data, std::string_view key) {
    return DecryptBase64String(data, AsBytes(key));
}

// Returns the deciphered bytes as they are, without checking that they form valid UTF-8; IsUtf8 is
// there for callers that need to know.
std::optional<std::string> NBEncrypt::DecryptToString(NBByteView data, NBByteView key) {
    return DecipherBuffer<std::string>(data, key);
}

std::optional<std::string> NBEncrypt::DecryptToString(NBByteView data, std::string_view key) {
    return DecryptToString(data, AsBytes(key));
}

std::optional<std::string> NBEncrypt::DecryptBase64StringToString(std::string_view data, NBByteView key) {
    auto bytes = Base64::Decode(data);
    if (!bytes) return std::nullopt;
    return DecryptToString(*bytes, key);
}

std::optional<std::string> NBEncrypt::DecryptBase64StringToString(std::string_view data, std::string_view key) {
    return DecryptBase64StringToString(data, AsBytes(key));
}

bool NBEncrypt::IsUtf8(std::string_view text) { return engine::IsUtf8(text); }

}  // namespace Nimbo
