#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What a sound file says about its samples, read from its headers only.
struct AudioFileInfo {
    enum class Codec { Wav, Vorbis, Opus };
    Codec codec = Codec::Wav;
    int channels = 0;
    int sampleRate = 0;
    long long frames = 0;  // samples per channel
    double length = 0;     // seconds
    bool cutShort = false; // the file ends before its samples do: what it holds counts
};

// RIFF/WAVE: the "fmt " chunk gives the rate and frame size, the "data" chunk the frames.
// Nothing, with the reason in `error`, when the bytes are not a usable WAV file.
std::optional<AudioFileInfo> ReadWavInfo(std::string_view bytes, std::string& error);
// Ogg: the identification header of the first page gives the rate (Vorbis, or Opus at
// 48 kHz less its pre-skip); the granule position of the stream's last page the frames.
std::optional<AudioFileInfo> ReadOggInfo(std::string_view bytes, std::string& error);

}  // namespace engine
