#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Qiro {

// Holds its object's animation still while a dialog runs: ShowDialog (called by an
// animation event of the scene content) starts the dialog and stops the animator; the end
// of a dialog ("E_DialogOver") plays it on at speed 1.
class QAnimPause_Dialog : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;
    void ShowDialog(int dialogID);

private:
    engine::Ref<engine::Animator> mAnimator;
};

}  // namespace Qiro
