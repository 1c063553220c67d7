#pragma once
#include "engine/fsm/FsmStateAction.h"

namespace engine {

// Plays the audio source of the target (its clip, or `clip` when set, which then becomes
// the source's clip). Finishes at once.
class PlayAudioSource final : public FsmStateAction {
public:
    FsmOwnerDefault gameObject;
    FsmObject clip;

    void OnEnter() override;
};

// Registers the actions above ("PlayAudioSource").
void RegisterAudioActions();

}  // namespace engine
