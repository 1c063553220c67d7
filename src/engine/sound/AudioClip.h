#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Asset.h"
#include "engine/sound/AudioFormat.h"

namespace engine {

// A sound resource (WAV or OGG): its name (the file's), length and sample layout, read
// from the file's headers when it loads. The samples themselves are the mixer's business:
// it reads the file when it first plays the clip.
class AudioClip : public Asset {
public:
    static constexpr const char* kCategory = "audio";

    AudioClip(AudioFileInfo info, std::filesystem::path file);

    float GetLength() const { return static_cast<float>(m_Info.length); }
    int GetFrequency() const { return m_Info.sampleRate; }
    int GetChannels() const { return m_Info.channels; }
    long long GetSamples() const { return m_Info.frames; }
    const AudioFileInfo& GetInfo() const { return m_Info; }
    const std::filesystem::path& GetFile() const { return m_File; }

    // The loader of the "audio" category: a diagnostic naming the file when it is unusable.
    static std::unique_ptr<Asset> Load(const std::filesystem::path& file, const std::string& path);

private:
    AudioFileInfo m_Info;
    std::filesystem::path m_File;
};

}  // namespace engine
