#include "engine/render/Texture.h"

#include <array>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

std::uint32_t BigEndian32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | std::uint32_t(p[3]);
}

}  // namespace

std::unique_ptr<Texture> Texture::LoadPng(const std::filesystem::path& file, const std::string& resourcePath) {
    // Signature (8 bytes), then the IHDR chunk: length, "IHDR", width, height.
    std::array<unsigned char, 24> header{};
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(header.data()), static_cast<std::streamsize>(header.size()));
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const bool complete = in.gcount() == static_cast<std::streamsize>(header.size());
    if (!complete || !std::equal(std::begin(kSignature), std::end(kSignature), header.begin()) ||
        header[12] != 'I' || header[13] != 'H' || header[14] != 'D' || header[15] != 'R') {
        Log::Error(Str("picture '", resourcePath, "' (", file.string(), "): not a PNG file"));
        return nullptr;
    }
    const std::uint32_t width = BigEndian32(&header[16]);
    const std::uint32_t height = BigEndian32(&header[20]);
    if (width == 0 || height == 0 || width > 16384 || height > 16384) {
        Log::Error(Str("picture '", resourcePath, "' (", file.string(), "): unusable size ", width, " x ", height));
        return nullptr;
    }
    return std::make_unique<Texture>(file, static_cast<int>(width), static_cast<int>(height));
}

void Texture::RegisterCategory() {
    Resources::RegisterCategory(kCategory, {".png"},
                                [](const std::filesystem::path& file, const std::string& path) -> std::unique_ptr<Asset> {
                                    return LoadPng(file, path);
                                });
}

}  // namespace engine
