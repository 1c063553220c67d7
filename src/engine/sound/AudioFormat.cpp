/*
 * Works out the channels, sample rate, frame count and length of WAV and Ogg sounds from their
 * bytes without decoding audio. Both readers walk the container from block to block, checking
 * sizes against the buffer before reading, and return nothing with a reason in the error text when
 * the layout is unusable. A file that ends early is flagged as cut short and can still give a
 * result from the part that is present.
 */
#include "engine/sound/AudioFormat.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace engine {
namespace {

// Little-endian: bytes 0x44 0xAC give 0xAC44, which is 44100. The unsigned char casts stop bytes
// above 0x7F from sign-extending. These readers do no bounds check; the caller must.
std::uint32_t U16(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8;
}

std::uint32_t U32(std::string_view b, std::size_t at) { return U16(b, at) | U16(b, at + 2) << 16; }

std::uint64_t U64(std::string_view b, std::size_t at) {
    return static_cast<std::uint64_t>(U32(b, at)) | static_cast<std::uint64_t>(U32(b, at + 4)) << 32;
}

// Does its own bounds check, so it may be asked about a position near the end of the buffer.
bool Tag(std::string_view b, std::size_t at, const char* tag) {
    const std::size_t n = std::strlen(tag);
    return at + n <= b.size() && b.substr(at, n) == tag;
}

}  // namespace

std::optional<AudioFileInfo> ReadWavInfo(std::string_view b, std::string& error) {
    if (b.size() < 12 || !Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    AudioFileInfo info;
    std::uint32_t blockAlign = 0;
    std::uint32_t byteRate = 0;
    std::uint32_t format = 0;
    bool haveFormat = false;
    std::optional<std::uint64_t> dataBytes;
    std::optional<std::uint64_t> factFrames;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string_view id = b.substr(at, 4);
        // Held in 64 bits so that adding the pad byte to a size of 0xFFFFFFFF cannot wrap to zero.
        const std::uint64_t size = U32(b, at + 4);
        const std::size_t body = at + 8;
        const std::uint64_t available = b.size() - body;
        if (id == "fmt ") {
            if (size < 16 || available < 16) {
                error = "the \"fmt \" chunk is too short";
                return std::nullopt;
            }
            format = U16(b, body);
            info.channels = static_cast<int>(U16(b, body + 2));
            info.sampleRate = static_cast<int>(U32(b, body + 4));
            byteRate = U32(b, body + 8);
            blockAlign = U16(b, body + 12);
            haveFormat = true;
        } else if (id == "fact" && size >= 4 && available >= 4) {
            factFrames = U32(b, body);
        } else if (id == "data") {
            // A data chunk longer than the file (streamed or cut short): the bytes present count.
            dataBytes = size <= available ? size : available;
            info.cutShort = size > available;
            // The walk ends at the sample data, so "fmt " and "fact" count only when they come
            // before it.
            break;
        }
        // Chunks are padded to an even size: a 5-byte body at 20 puts the next chunk at 26. The
        // minimum keeps the position inside the buffer.
        at = body + static_cast<std::size_t>(std::min<std::uint64_t>(size + (size & 1), available));
        if (size > available) break;
    }
    if (!haveFormat) {
        error = "no \"fmt \" chunk";
        return std::nullopt;
    }
    if (!dataBytes) {
        error = "no \"data\" chunk";
        return std::nullopt;
    }
    // Also guards the divisions by the sample rate below.
    if (info.channels <= 0 || info.sampleRate <= 0) {
        error = "the \"fmt \" chunk gives no channels or no sample rate";
        return std::nullopt;
    }
    const bool uncompressed = format == 1 || format == 3 || format == 0xFFFE;
    // The most exact source comes first. With 176400 data bytes and a block of 4 there are 44100
    // frames; a trailing partial frame is dropped by the integer division.
    if (uncompressed && blockAlign > 0) {
        info.frames = static_cast<long long>(*dataBytes / blockAlign);
    } else if (factFrames) {
        info.frames = static_cast<long long>(*factFrames);
    } else if (byteRate > 0) {
        // The byte rate gives seconds, then frames: 8000 bytes at 4000 per second and 22050 Hz
        // make 44100 frames.
        info.frames = static_cast<long long>(static_cast<double>(*dataBytes) / byteRate * info.sampleRate);
    } else {
        error = "the frame size is unknown (no block alignment, no \"fact\" chunk, no byte rate)";
        return std::nullopt;
    }
    info.codec = AudioFileInfo::Codec::Wav;
    info.length = static_cast<double>(info.frames) / info.sampleRate;
    return info;
}

// The length comes from the last granule position of the first page's stream, so every page header
// is visited but no packet is decoded.
std::optional<AudioFileInfo> ReadOggInfo(std::string_view b, std::string& error) {
    constexpr std::size_t kHeader = 27;
    AudioFileInfo info;
    std::uint32_t stream = 0;
    long long preSkip = 0;
    bool first = true;
    std::optional<std::int64_t> lastGranule;
    std::size_t at = 0;
    while (at + kHeader <= b.size()) {
        if (!Tag(b, at, "OggS") || b[at + 4] != 0) {
            if (first) {
                error = "not an Ogg file";
                return std::nullopt;
            }
            error = "a page does not start where the previous one ends";
            return std::nullopt;
        }
        const auto granule = static_cast<std::int64_t>(U64(b, at + 6));
        const std::uint32_t serial = U32(b, at + 14);
        const std::size_t segments = static_cast<unsigned char>(b[at + 26]);
        info.cutShort = at + kHeader + segments > b.size();
        // The segment table must lie inside the buffer before the loop below adds it up.
        if (info.cutShort) break;
        std::size_t bodySize = 0;
        // The body size is the sum of the table: entries 255, 255 and 10 make 520 bytes.
        for (std::size_t i = 0; i < segments; ++i) bodySize += static_cast<unsigned char>(b[at + kHeader + i]);
        const std::size_t body = at + kHeader + segments;
        info.cutShort = body + bodySize > b.size();
        if (info.cutShort) break;  // the pages before count
        if (first) {
            first = false;
            stream = serial;
            // The 16 bytes reach to the end of the sample rate, the last field read here.
            if (Tag(b, body, "\x01vorbis") && body + 16 <= b.size()) {
                info.codec = AudioFileInfo::Codec::Vorbis;
                info.channels = static_cast<unsigned char>(b[body + 11]);
                info.sampleRate = static_cast<int>(U32(b, body + 12));
            } else if (Tag(b, body, "OpusHead") && body + 16 <= b.size()) {
                info.codec = AudioFileInfo::Codec::Opus;
                info.channels = static_cast<unsigned char>(b[body + 9]);
                preSkip = U16(b, body + 10);
                info.sampleRate = 48000;  // Opus granule positions count 48 kHz samples
            } else {
                error = "the first page holds neither a Vorbis nor an Opus identification header";
                return std::nullopt;
            }
        } else if (serial == stream && granule != -1) {
            lastGranule = granule;
        }
        at = body + bodySize;
    }
    // Still set when the buffer is too short for a page header or the first page is itself cut
    // short.
    if (first) {
        error = "not an Ogg file";
        return std::nullopt;
    }
    if (info.sampleRate <= 0 || info.channels <= 0) {
        error = "the identification header gives no channels or no sample rate";
        return std::nullopt;
    }
    if (!lastGranule) {
        error = "no audio page gives a granule position";
        return std::nullopt;
    }
    // Opus positions include the pre-skip: a last granule of 48312 with a pre-skip of 312 gives
    // 48000 frames, one second. For Vorbis it stays 0, and the maximum keeps a very short stream
    // from going negative.
    info.frames = std::max<long long>(0, *lastGranule - preSkip);
    info.length = static_cast<double>(info.frames) / info.sampleRate;
    return info;
}

}  // namespace engine
