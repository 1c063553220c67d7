#pragma once
#include <string>

namespace testing_support {

// The bytes of a PCM WAV file of silence: `frames` samples per channel.
std::string MakeWav(int sampleRate, int channels, int bitsPerSample, long frames);

}  // namespace testing_support
