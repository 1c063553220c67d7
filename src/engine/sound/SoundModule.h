#pragma once
#include <memory>

#include "engine/EngineModule.h"
#include "engine/sound/AudioMixer.h"

namespace engine {

// The sound module of one runtime: the "audio" resource category (.wav, .ogg) and the
// mixer audio sources play on, the headless one unless another is installed.
// NOTE: at most one exists at a time; sources find it through Find.
class SoundModule final : public EngineModule {
public:
    SoundModule();
    ~SoundModule() override;
    SoundModule(const SoundModule&) = delete;
    SoundModule& operator=(const SoundModule&) = delete;

    static SoundModule* Find();
    // The running module's mixer, or nullptr when there is no module.
    static IAudioMixer* FindMixer();

    IAudioMixer& GetMixer() { return *m_Mixer; }
    // Replaces the mixer (the player installs the SDL one before the first scene plays);
    // voices of the previous mixer stop. nullptr puts the headless mixer back.
    void SetMixer(std::unique_ptr<IAudioMixer> mixer);
    // Counts mixer changes, so that sources can tell their voice belongs to an old mixer.
    unsigned GetMixerGeneration() const { return m_Generation; }

    // Registers the "audio" resource category of the running runtime.
    static void RegisterCategory();

private:
    std::unique_ptr<IAudioMixer> m_Mixer;
    unsigned m_Generation = 0;
};

}  // namespace engine
