/*
 * Owns the mixer and makes the module reachable through one global pointer, set by the constructor
 * and cleared by the destructor. Each SetMixer call raises the generation, which is how voice ids
 * from the replaced mixer become invalid.
 */
#include "engine/sound/SoundModule.h"

#include <cassert>

#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/sound/AudioClip.h"
#include "engine/sound/HeadlessAudioMixer.h"

namespace engine {
namespace {
SoundModule* g_Module = nullptr;
}  // namespace

SoundModule::SoundModule() : m_Mixer(std::make_unique<HeadlessAudioMixer>()) {
    assert(!g_Module && "only one SoundModule may exist at a time");
    g_Module = this;
    if (Runtime::Exists()) RegisterCategory();
}

SoundModule::~SoundModule() {
    if (m_Mixer) m_Mixer->StopAll();
    g_Module = nullptr;
}

SoundModule* SoundModule::Find() { return g_Module; }

IAudioMixer* SoundModule::FindMixer() { return g_Module ? g_Module->m_Mixer.get() : nullptr; }

void SoundModule::SetMixer(std::unique_ptr<IAudioMixer> mixer) {
    // Stopped before the replacement, because sources no longer reach the old mixer once the
    // generation changes.
    if (m_Mixer) m_Mixer->StopAll();
    m_Mixer = mixer ? std::move(mixer) : std::make_unique<HeadlessAudioMixer>();
    ++m_Generation;
}

void SoundModule::RegisterCategory() { Resources::RegisterCategory(AudioClip::kCategory, {".wav", ".ogg"}, AudioClip::Load); }

}  // namespace engine
