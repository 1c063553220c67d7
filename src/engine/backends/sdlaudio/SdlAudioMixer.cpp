/*
 * Plays clips on SDL_mixer channels and hands out voice ids that are not reused when a channel is.
 * The factory starts the audio subsystem, the decoders and the device in that order, and the
 * destructor closes them in reverse. Play records the voice of each channel in m_ChannelVoice;
 * Stop, SetVolume and IsPlaying search that table, so an id that was stopped or replaced is
 * quietly ignored. The table must stay as long as SDL_mixer's channel list.
 */
#include "engine/backends/sdlaudio/SdlAudioMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/sound/AudioClip.h"

namespace engine {
namespace {

// Maps 0..1 to SDL_mixer's 0..128: 0.5 becomes 64, and values outside the range are clamped first.
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<IAudioMixer> CreateSdlAudioMixer(int channels) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(Str("audio: no sound (SDL has no audio driver: ", SDL_GetError(), "); playing in silence"));
        return nullptr;
    }
    // A driver that lists no output device at all has nothing to open; opening it anyway
    // makes the sound library print its own complaints.
    if (SDL_GetNumAudioDevices(0) == 0) {
        Log::Warning(Str("audio: no sound device (", SDL_GetCurrentAudioDriver(), " lists none); playing in silence"));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_OPUS);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(Str("audio: the sound device cannot be opened (", Mix_GetError(), "); playing in silence"));
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<IAudioMixer>(new SdlAudioMixer(std::max(1, channels)));
}

SdlAudioMixer::SdlAudioMixer(int channels) {
    Mix_AllocateChannels(channels);
    m_ChannelVoice.assign(static_cast<std::size_t>(channels), 0);
}

SdlAudioMixer::~SdlAudioMixer() {
    // Channels stop before their chunks are freed, since a playing channel reads from its chunk;
    // the device closes after that.
    Mix_HaltChannel(-1);
    for (auto& [id, chunk] : m_Chunks) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioMixer::ChunkFor(const AudioClip& clip) {
    auto it = m_Chunks.find(clip.GetInstanceID());
    if (it != m_Chunks.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(clip.GetFile().string().c_str());
    if (!chunk) Log::Error(Str("audio: cannot decode ", clip.GetFile().string(), ": ", Mix_GetError()));
    m_Chunks.emplace(clip.GetInstanceID(), chunk);  // a failure is kept too: reported once
    return chunk;
}

VoiceId SdlAudioMixer::Play(const AudioClip& clip, bool loop, float volume) {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk || chunk->alen == 0) return 0;  // nothing to hear, like a clip of no length
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    // A negative result can also mean another error, so the playing count is checked before
    // growing. Doubling 32 channels to 64 leaves running voices undisturbed, and the table grows
    // with them.
    if (channel < 0 && Mix_Playing(-1) >= static_cast<int>(m_ChannelVoice.size())) {
        // Every channel busy: twice as many, then once more.
        const int count = static_cast<int>(m_ChannelVoice.size()) * 2;
        Mix_AllocateChannels(count);
        m_ChannelVoice.resize(static_cast<std::size_t>(count), 0);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (channel < 0 || channel >= static_cast<int>(m_ChannelVoice.size())) {
        Log::Warning(Str("audio: no channel for ", clip.GetName(), ": ", Mix_GetError()));
        return 0;
    }
    // A channel keeps the volume of its last sound, so each start sets it again.
    Mix_Volume(channel, MixVolume(volume));
    const VoiceId voice = m_NextVoice++;
    // Overwriting the old id retires the voice that played here before: later calls with it find
    // no channel.
    m_ChannelVoice[static_cast<std::size_t>(channel)] = voice;
    return voice;
}

int SdlAudioMixer::ChannelOf(VoiceId voice) const {
    if (voice == 0) return -1;
    for (std::size_t i = 0; i < m_ChannelVoice.size(); ++i) {
        if (m_ChannelVoice[i] == voice) return static_cast<int>(i);
    }
    return -1;
}

void SdlAudioMixer::Stop(VoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    m_ChannelVoice[static_cast<std::size_t>(channel)] = 0;
}

void SdlAudioMixer::SetVolume(VoiceId voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

void SdlAudioMixer::SetLoop(VoiceId, bool) {}

// A voice that ran out keeps its table entry until the channel is reused, so the mixer itself is
// asked whether it still sounds.
bool SdlAudioMixer::IsPlaying(VoiceId voice) const {
    const int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudioMixer::StopAll() {
    Mix_HaltChannel(-1);
    std::fill(m_ChannelVoice.begin(), m_ChannelVoice.end(), 0);
}

}  // namespace engine
