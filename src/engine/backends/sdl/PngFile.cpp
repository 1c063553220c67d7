/*
 * Turns rows of RGBA pixels into a complete PNG stream in memory, then puts that stream on disk in
 * one write. Encode filters the picture into m_Rows, begins m_Out with the signature and IHDR,
 * deflates the rows straight into m_Out as a single IDAT chunk and closes with IEND. Write opens
 * the file only once that has succeeded, so a picture that cannot be encoded leaves an existing
 * file untouched. The zlib stream is set up in the constructor and rewound for each picture, so
 * one object handles one picture at a time.
 */
#include "engine/backends/sdl/PngFile.h"

#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t kFilterSub = 1;

void AppendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
                                   static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
    out.insert(out.end(), bytes, bytes + 4);
}

// Stops at the first alpha byte that is not 0xFF. Rows are found through the pitch, so padding
// after the last pixel of a row is not read.
bool IsOpaque(const std::uint8_t* pixels, int width, int height, int pitch) {
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
        for (int x = 0; x < width; ++x) {
            if (row[4 * x + 3] != 0xFF) return false;
        }
    }
    return true;
}

}  // namespace

struct PngFile::Deflater {
    z_stream stream{};
    bool ready = false;
};

PngFile::PngFile() : m_Deflater(new Deflater) {
    // Positive window bits (15) give the zlib header and checksum that IDAT data needs; negative
    // ones would give a raw deflate stream.
    m_Deflater->ready = deflateInit2(&m_Deflater->stream, Z_BEST_SPEED, Z_DEFLATED, 15, 8, Z_RLE) == Z_OK;
}

PngFile::~PngFile() {
    if (m_Deflater->ready) deflateEnd(&m_Deflater->stream);
    delete m_Deflater;
}

// The length field counts the data alone, while the checksum covers type and data, hence 4 + size
// from typeAt. The type's closing null is not copied.
void PngFile::AppendChunk(const char (&type)[5], const std::uint8_t* data, std::size_t size) {
    AppendBigEndian(m_Out, static_cast<std::uint32_t>(size));
    const std::size_t typeAt = m_Out.size();
    m_Out.insert(m_Out.end(), type, type + 4);
    if (size > 0) m_Out.insert(m_Out.end(), data, data + size);
    const uLong crc = crc32(0, m_Out.data() + typeAt, static_cast<uInt>(4 + size));
    AppendBigEndian(m_Out, static_cast<std::uint32_t>(crc));
}

bool PngFile::Encode(const std::uint8_t* pixels, int width, int height, int pitch) {
    if (!m_Deflater->ready || width <= 0 || height <= 0) return false;
    // A screen is opaque: then its alpha is left out, a quarter less to compress.
    const bool opaque = IsOpaque(pixels, width, height, pitch);
    const std::size_t channels = opaque ? 3 : 4;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * channels;
    // One extra byte per row holds the filter type: an opaque 540 x 960 picture takes 540 * 3 + 1
    // = 1621 bytes a row.
    m_Rows.resize((rowBytes + 1) * static_cast<std::size_t>(height));
    std::uint8_t* row = m_Rows.data();
    for (int y = 0; y < height; ++y, row += rowBytes + 1) {
        const std::uint8_t* source = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
        row[0] = kFilterSub;
        // Starts from zero on each row, so the first pixel is stored as it is. Differences wrap
        // modulo 256: reds of 200, 200, 198 become 200, 0, 254, and a reader adds them back the
        // same way.
        std::uint8_t previous[4] = {0, 0, 0, 0};
        std::uint8_t* out = row + 1;
        for (int x = 0; x < width; ++x, source += 4, out += channels) {
            for (std::size_t c = 0; c < channels; ++c) {
                out[c] = static_cast<std::uint8_t>(source[c] - previous[c]);
                previous[c] = source[c];
            }
        }
    }

    m_Out.assign(kSignature, kSignature + 8);
    std::uint8_t header[13] = {};
    header[0] = static_cast<std::uint8_t>(width >> 24), header[1] = static_cast<std::uint8_t>(width >> 16);
    header[2] = static_cast<std::uint8_t>(width >> 8), header[3] = static_cast<std::uint8_t>(width);
    header[4] = static_cast<std::uint8_t>(height >> 24), header[5] = static_cast<std::uint8_t>(height >> 16);
    header[6] = static_cast<std::uint8_t>(height >> 8), header[7] = static_cast<std::uint8_t>(height);
    header[8] = 8;                 // bits per channel
    header[9] = opaque ? 2 : 6;  // RGB or RGBA
    AppendChunk("IHDR", header, sizeof header);

    // The deflated rows are written in place after the chunk's length and type, then the
    // length is filled in: no second buffer for the compressed data.
    z_stream& z = m_Deflater->stream;
    if (deflateReset(&z) != Z_OK) return false;
    const std::size_t lengthAt = m_Out.size();
    AppendBigEndian(m_Out, 0);
    m_Out.insert(m_Out.end(), {'I', 'D', 'A', 'T'});
    const std::size_t dataAt = m_Out.size();
    // Room for the worst case, so that one deflate call can finish the stream. The resize may move
    // the buffer, so next_out is taken after it.
    m_Out.resize(dataAt + deflateBound(&z, static_cast<uLong>(m_Rows.size())));
    z.next_in = m_Rows.data();
    z.avail_in = static_cast<uInt>(m_Rows.size());
    z.next_out = m_Out.data() + dataAt;
    z.avail_out = static_cast<uInt>(m_Out.size() - dataAt);
    if (deflate(&z, Z_FINISH) != Z_STREAM_END) return false;
    const std::size_t size = z.total_out;
    m_Out.resize(dataAt + size);
    // Big-endian, as in AppendBigEndian: a size of 70000 gives the bytes 0, 1, 17, 112.
    for (int i = 0; i < 4; ++i) m_Out[lengthAt + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(size >> (24 - 8 * i));
    const uLong crc = crc32(0, m_Out.data() + lengthAt + 4, static_cast<uInt>(4 + size));
    AppendBigEndian(m_Out, static_cast<std::uint32_t>(crc));
    AppendChunk("IEND", nullptr, 0);
    return true;
}

bool PngFile::Write(const std::filesystem::path& file, const std::uint8_t* pixels, int width, int height, int pitch,
                    std::string& error) {
    if (!Encode(pixels, width, height, pitch)) {
        error = file.string() + ": the picture cannot be compressed";
        return false;
    }
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) {
        error = file.string() + ": " + std::strerror(errno);
        return false;
    }
    const bool written = std::fwrite(m_Out.data(), 1, m_Out.size(), out) == m_Out.size();
    // Kept now because fclose may change errno. Closing also flushes buffered bytes, so it can
    // fail even when fwrite reported success.
    const int writeError = errno;
    if (std::fclose(out) != 0 || !written) {
        error = file.string() + ": " + std::strerror(written ? errno : writeError);
        std::remove(file.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
