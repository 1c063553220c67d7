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

// Whether the chunks from `at` on (length, type, data, checksum each) run whole up to the
// end chunk: a file cut short ends before it. Only the chunk headers are read.
bool ReachesEndChunk(std::ifstream& in, std::uint64_t at, std::uint64_t fileSize) {
    std::array<unsigned char, 8> chunk{};
    while (at + 12 <= fileSize) {
        in.seekg(static_cast<std::streamoff>(at));
        in.read(reinterpret_cast<char*>(chunk.data()), static_cast<std::streamsize>(chunk.size()));
        if (!in) return false;
        const std::uint64_t length = BigEndian32(chunk.data());
        if (std::equal(chunk.begin() + 4, chunk.end(), "IEND")) return at + 12 + length <= fileSize;
        at += 12 + length;
    }
    return false;
}

}  // namespace

std::unique_ptr<Texture> Texture::LoadPng(const std::filesystem::path& file, const std::string& resourcePath) {
    // Signature (8 bytes), then the IHDR chunk: length, "IHDR", width, height.
    std::array<unsigned char, 24> header{};
    // Unbuffered: the reads are a few bytes each, far apart, and a buffer would be filled
    // anew with the next kilobytes of pixels at every seek.
    std::ifstream in;
    in.rdbuf()->pubsetbuf(nullptr, 0);
    in.open(file, std::ios::binary);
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
    std::error_code ec;
    const std::uint64_t fileSize = std::filesystem::file_size(file, ec);
    if (ec || !ReachesEndChunk(in, 8, fileSize)) {
        Log::Error(Str("picture '", resourcePath, "' (", file.string(), ") is cut short: the file ends before its last chunk"));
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
