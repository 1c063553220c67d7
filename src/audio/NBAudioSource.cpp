/*
 * Passes the component's clip and loop flag on to the audio manager; without a manager, Play and
 * Stop do nothing.
 */
#include "audio/NBAudioSource.h"

#include "audio/NBAudioManager.h"
#include "engine/serial/TypeRegistry.h"

namespace Nimbo {

void NBAudioSource::Play() {
    if (NBAudioManager* audio = NBAudioManager::SP()) audio->PlaySound(m_AudioClip.Get(), m_Loop);
}

void NBAudioSource::Stop() {
    // The manager stops by clip name, so without this check a one-shot could end another object's
    // loop of that name.
    if (!m_Loop) return;
    if (NBAudioManager* audio = NBAudioManager::SP()) audio->StopSound(m_AudioClip.Get());
}

void NBAudioSource::Register() {
    engine::TypeRegistry::Get()
        .Component<NBAudioSource>("NBAudioSource")
        .Field("m_AudioClip", &NBAudioSource::m_AudioClip)
        .Field("m_Loop", &NBAudioSource::m_Loop)
        .Message("Play", &NBAudioSource::Play)
        .Message("Stop", &NBAudioSource::Stop);
}

}  // namespace Nimbo
