#include "engine/render/Texture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

std::uint32_t BigEndian32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | std::uint32_t(p[3]);
}

// Reads exactly `size` bytes at `at`; false when the file ends before them or cannot be read.
bool ReadAt(int fd, std::uint64_t at, unsigned char* into, std::size_t size) {
    return ::pread(fd, into, size, static_cast<off_t>(at)) == static_cast<ssize_t>(size);
}

// Whether the chunks from `at` on (length, type, data, checksum each) run whole up to the
// end chunk: a file cut short ends before it. Only the chunk headers are read, each
// where it starts, with no buffer filled with the pixels around it.
bool ReachesEndChunk(int fd, std::uint64_t at, std::uint64_t fileSize) {
    std::array<unsigned char, 8> chunk{};
    while (at + 12 <= fileSize) {
        if (!ReadAt(fd, at, chunk.data(), chunk.size())) return false;
        const std::uint64_t length = BigEndian32(chunk.data());
        if (std::equal(chunk.begin() + 4, chunk.end(), "IEND")) return at + 12 + length <= fileSize;
        at += 12 + length;
    }
    return false;
}

// A descriptor closed when it goes.
class OpenFile {
public:
    explicit OpenFile(const std::filesystem::path& file) : m_Fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~OpenFile() {
        if (m_Fd >= 0) ::close(m_Fd);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int Get() const { return m_Fd; }

private:
    int m_Fd;
};

}  // namespace

std::unique_ptr<Texture> Texture::LoadPng(const std::filesystem::path& file, const std::string& resourcePath) {
    // Signature (8 bytes), then the IHDR chunk: length, "IHDR", width, height.
    std::array<unsigned char, 24> header{};
    const OpenFile in(file);
    struct stat info {};
    const bool opened = in.Get() >= 0 && ::fstat(in.Get(), &info) == 0;
    const std::uint64_t fileSize = opened ? static_cast<std::uint64_t>(info.st_size) : 0;
    const bool complete = opened && ReadAt(in.Get(), 0, header.data(), header.size());
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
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
    if (!ReachesEndChunk(in.Get(), 8, fileSize)) {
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
