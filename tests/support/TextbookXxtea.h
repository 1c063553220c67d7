#pragma once
// XXTEA, the corrected block TEA, as Wheeler and Needham published it, with the customary
// buffer form around it on a little-endian machine (the bytes copied into words, the plain
// length as one more word). Written from the published algorithm, independently of the
// system's cipher: the tests' oracle for it, and the baseline its benchmark runs against.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace textbook {

static_assert(std::endian::native == std::endian::little, "the buffer forms copy bytes into words as they are");

// n > 1 enciphers n words, n < -1 deciphers -n words; anything else does nothing.
inline void btea(std::uint32_t* v, int n, const std::uint32_t* key) {
    constexpr std::uint32_t DELTA = 0x9e3779b9;
    std::uint32_t y, z, sum;
    unsigned p, rounds, e;
    auto mx = [&] { return (((z >> 5 ^ y << 2) + (y >> 3 ^ z << 4)) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z))); };
    if (n > 1) {
        rounds = 6 + 52 / static_cast<unsigned>(n);
        sum = 0;
        z = v[n - 1];
        do {
            sum += DELTA;
            e = (sum >> 2) & 3;
            for (p = 0; p < static_cast<unsigned>(n - 1); p++) {
                y = v[p + 1];
                z = v[p] += mx();
            }
            y = v[0];
            z = v[n - 1] += mx();
        } while (--rounds);
    } else if (n < -1) {
        n = -n;
        rounds = 6 + 52 / static_cast<unsigned>(n);
        sum = rounds * DELTA;
        y = v[0];
        do {
            e = (sum >> 2) & 3;
            for (p = static_cast<unsigned>(n - 1); p > 0; p--) {
                z = v[p - 1];
                y = v[p] -= mx();
            }
            z = v[n - 1];
            y = v[0] -= mx();
            sum -= DELTA;
        } while (--rounds);
    }
}

using Bytes = std::vector<std::uint8_t>;

// Whole words holding `size` bytes (written so that it cannot wrap around).
inline std::size_t WordsFor(std::size_t size) { return size / 4 + (size % 4 != 0 ? 1 : 0); }

// The bytes, zero-padded to whole words, then their length, enciphered: 4 * ceil(size / 4)
// + 4 bytes (none for no bytes).
inline Bytes EncryptBuffer(const std::uint8_t* data, std::size_t size, const std::array<std::uint8_t, 16>& key) {
    if (size == 0) return {};
    std::uint32_t k[4];
    std::memcpy(k, key.data(), sizeof k);
    std::vector<std::uint32_t> v(WordsFor(size) + 1, 0);
    std::memcpy(v.data(), data, size);
    v.back() = static_cast<std::uint32_t>(size);
    btea(v.data(), static_cast<int>(v.size()), k);
    Bytes out(v.size() * 4);
    std::memcpy(out.data(), v.data(), out.size());
    return out;
}

// The reverse: nothing when the deciphered length word does not fit the words before it.
inline std::optional<Bytes> DecryptBuffer(const std::uint8_t* data, std::size_t size, const std::array<std::uint8_t, 16>& key) {
    if (size == 0) return Bytes{};
    std::uint32_t k[4];
    std::memcpy(k, key.data(), sizeof k);
    std::vector<std::uint32_t> v(WordsFor(size), 0);
    std::memcpy(v.data(), data, size);
    btea(v.data(), -static_cast<int>(v.size()), k);
    const long long room = static_cast<long long>(v.size()) * 4 - 4;
    const long long length = v.back();
    if (length < room - 3 || length > room) return std::nullopt;
    Bytes out(static_cast<std::size_t>(length));
    if (length > 0) std::memcpy(out.data(), v.data(), out.size());
    return out;
}

}  // namespace textbook
