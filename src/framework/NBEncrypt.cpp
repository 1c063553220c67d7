#include "framework/NBEncrypt.h"

#include "engine/core/Utf8.h"
#include "framework/Base64.h"

namespace Nimbo {
namespace {

std::array<std::uint32_t, 4> KeyWords(NBByteView key) {
    const std::array<std::uint8_t, 16> fixed = NBEncrypt::FixKey(key);
    std::array<std::uint32_t, 4> k{};
    for (std::size_t i = 0; i < 16; ++i) k[i / 4] |= std::uint32_t{fixed[i]} << (8 * (i % 4));
    return k;
}

}  // namespace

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
        if (m < room - 3 || m > room) return std::nullopt;
        length = m;
    }
    NBBytes out(static_cast<std::size_t>(length));
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<std::uint8_t>(words[i / 4] >> (8 * (i % 4)));
    return out;
}

std::array<std::uint8_t, 16> NBEncrypt::FixKey(NBByteView key) {
    std::array<std::uint8_t, 16> fixed{};
    for (std::size_t i = 0; i < fixed.size() && i < key.size(); ++i) fixed[i] = key[i];
    return fixed;
}

std::uint32_t NBEncrypt::MX(std::uint32_t sum, std::uint32_t y, std::uint32_t z, std::uint32_t p, std::uint32_t e,
                            const std::uint32_t* k) {
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

void NBEncrypt::Encrypt(std::vector<std::uint32_t>& v, const std::uint32_t* k) {
    const std::size_t n = v.size();
    if (n < 2) return;
    const std::uint32_t last = static_cast<std::uint32_t>(n - 1);
    std::uint32_t z = v[n - 1];
    std::uint32_t y = 0;
    std::uint32_t sum = 0;
    for (std::uint32_t round = Rounds(n); round > 0; --round) {
        sum += delta;
        const std::uint32_t e = (sum >> 2) & 3;
        std::uint32_t p = 0;
        for (; p < last; ++p) {
            y = v[p + 1];
            z = v[p] += MX(sum, y, z, p, e, k);
        }
        y = v[0];
        z = v[last] += MX(sum, y, z, p, e, k);
    }
}

void NBEncrypt::Decrypt(std::vector<std::uint32_t>& v, const std::uint32_t* k) {
    const std::size_t n = v.size();
    if (n < 2) return;
    const std::uint32_t last = static_cast<std::uint32_t>(n - 1);
    std::uint32_t y = v[0];
    std::uint32_t z = 0;
    std::uint32_t sum = Rounds(n) * delta;
    while (sum != 0) {
        const std::uint32_t e = (sum >> 2) & 3;
        std::uint32_t p = last;
        for (; p > 0; --p) {
            z = v[p - 1];
            y = v[p] -= MX(sum, y, z, p, e, k);
        }
        z = v[last];
        y = v[0] -= MX(sum, y, z, p, e, k);
        sum -= delta;
    }
}

NBBytes NBEncrypt::Encrypt(NBByteView data, NBByteView key) {
    if (data.empty()) return {};
    std::vector<std::uint32_t> v = ToUInt32Array(data, true);
    const std::array<std::uint32_t, 4> k = KeyWords(key);
    Encrypt(v, k.data());
    return *ToByteArray(v, false);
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

std::optional<NBBytes> NBEncrypt::Decrypt(NBByteView data, NBByteView key) {
    if (data.empty()) return NBBytes{};
    std::vector<std::uint32_t> v = ToUInt32Array(data, false);
    const std::array<std::uint32_t, 4> k = KeyWords(key);
    Decrypt(v, k.data());
    return ToByteArray(v, true);
}

std::optional<NBBytes> NBEncrypt::Decrypt(NBByteView data, std::string_view key) { return Decrypt(data, AsBytes(key)); }

std::optional<NBBytes> NBEncrypt::DecryptBase64String(std::string_view data, NBByteView key) {
    auto bytes = Base64::Decode(data);
    if (!bytes) return std::nullopt;
    return Decrypt(*bytes, key);
}

std::optional<NBBytes> NBEncrypt::DecryptBase64String(std::string_view data, std::string_view key) {
    return DecryptBase64String(data, AsBytes(key));
}

std::optional<std::string> NBEncrypt::DecryptToString(NBByteView data, NBByteView key) {
    auto bytes = Decrypt(data, key);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::optional<std::string> NBEncrypt::DecryptToString(NBByteView data, std::string_view key) {
    return DecryptToString(data, AsBytes(key));
}

std::optional<std::string> NBEncrypt::DecryptBase64StringToString(std::string_view data, NBByteView key) {
    auto bytes = DecryptBase64String(data, key);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::optional<std::string> NBEncrypt::DecryptBase64StringToString(std::string_view data, std::string_view key) {
    return DecryptBase64StringToString(data, AsBytes(key));
}

bool NBEncrypt::IsUtf8(std::string_view text) { return engine::IsUtf8(text); }

}  // namespace Nimbo
