/*
 * Builds a clip from a sound file by choosing a header parser from the extension; only the parsed
 * description and the file's path are kept, not the bytes.
 */
#include "engine/sound/AudioClip.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {

AudioClip::AudioClip(AudioFileInfo info, std::filesystem::path file) : m_Info(info), m_File(std::move(file)) {}

std::unique_ptr<Asset> AudioClip::Load(const std::filesystem::path& file, const std::string& path) {
    auto bytes = Resources::ReadFile(file);
    if (!bytes) return nullptr;
    const std::string extension = file.extension().string();
    std::string error;
    std::optional<AudioFileInfo> info;
    // The comparison is case-sensitive, so ".WAV" falls through to the error.
    if (extension == ".wav") {
        info = ReadWavInfo(*bytes, error);
    } else if (extension == ".ogg") {
        info = ReadOggInfo(*bytes, error);
    } else {
        error = "only .wav and .ogg sounds are read";
    }
    if (!info) {
        Log::Error(Str(path, extension, ": not a usable sound: ", error));
        return nullptr;
    }
    // A truncated file still loads, with the length of what is present, so this is only a warning.
    if (info->cutShort) {
        Log::Warning(Str(path, extension, ": the file is cut short; the ", info->length, " s it holds play"));
    }
    return std::make_unique<AudioClip>(*info, file);
}

}  // namespace engine
