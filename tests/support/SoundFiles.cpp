/*
 * Writes a 44-byte WAV header followed by silent samples.
 */
#include "support/SoundFiles.h"

#include <cstdint>

namespace testing_support {
namespace {

// Appends the low `bytes` bytes, lowest first: 44100 in four bytes gives 44 AC 00 00.
void Put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::string MakeWav(int sampleRate, int channels, int bitsPerSample, long frames) {
    const auto blockAlign = static_cast<std::uint32_t>(channels * bitsPerSample / 8);
    const auto dataBytes = static_cast<std::uint32_t>(frames) * blockAlign;
    std::string out = "RIFF";
    // 36 is what follows this field before the samples: 4 for WAVE, 24 for the format chunk, 8 for
    // the data chunk's head.
    Put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, static_cast<std::uint32_t>(channels), 2);
    Put(out, static_cast<std::uint32_t>(sampleRate), 4);
    Put(out, static_cast<std::uint32_t>(sampleRate) * blockAlign, 4);
    Put(out, blockAlign, 2);
    Put(out, static_cast<std::uint32_t>(bitsPerSample), 2);
    out += "data";
    Put(out, dataBytes, 4);
    // Eight-bit samples are unsigned with silence at 128; wider ones are signed with silence at 0.
    out.append(dataBytes, bitsPerSample == 8 ? '\x80' : '\0');
    return out;
}

}  // namespace testing_support
