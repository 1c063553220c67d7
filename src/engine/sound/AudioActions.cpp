/*
 * Starts a target's audio source as a one-shot state action and registers that action for content.
 */
#include "engine/sound/AudioActions.h"

#include "engine/core/GameObject.h"
#include "engine/fsm/FsmFieldTraits.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/sound/AudioSource.h"

namespace engine {

void PlayAudioSource::OnEnter() {
    if (GameObject* target = ResolveTarget(gameObject)) {
        if (auto* source = target->GetComponent<AudioSource>()) {
            // An empty clip, or an object of another type, fails the cast and leaves the source's
            // own clip to play.
            if (auto* newClip = dynamic_cast<AudioClip*>(clip.Get())) source->SetClip(newClip);
            source->Play();
        }
    }
    // Reached without a target or source too, so the state never waits on this action.
    Finish();
}

void RegisterAudioActions() {
    TypeRegistry::Get()
        .Plain<PlayAudioSource>("PlayAudioSource")
        .Field("gameObject", &PlayAudioSource::gameObject)
        .Field("clip", &PlayAudioSource::clip);
}

}  // namespace engine
