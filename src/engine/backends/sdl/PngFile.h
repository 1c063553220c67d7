#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Writes 8-bit RGBA pixels as a PNG (as RGB when every pixel is opaque, as a screen is).
// Screenshots are written while a script or a test waits for them, so the picture is
// deflated at zlib's fastest level, as runs only, with each row filtered by its left
// neighbour (flat areas of a game's screen then become runs of zeros). The compressor and
// its buffers are kept from one picture to the next.
class PngFile {
public:
    PngFile();
    ~PngFile();
    PngFile(const PngFile&) = delete;
    PngFile& operator=(const PngFile&) = delete;

    // `pitch` is the distance in bytes between the starts of two rows. False with `error`
    // set (the file and the reason) when the file cannot be written; a failed write
    // leaves no partial file behind.
    bool Write(const std::filesystem::path& file, const std::uint8_t* pixels, int width, int height, int pitch,
               std::string& error);

private:
    // The PNG stream of the picture, in m_Out.
    bool Encode(const std::uint8_t* pixels, int width, int height, int pitch);
    void AppendChunk(const char (&type)[5], const std::uint8_t* data, std::size_t size);

    struct Deflater;
    Deflater* m_Deflater;
    std::vector<std::uint8_t> m_Rows;  // filtered rows, each led by its filter byte
    std::vector<std::uint8_t> m_Out;
};

}  // namespace engine
