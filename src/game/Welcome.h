#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Nimbo {
class NBButtonToggle;
}

namespace Qiro {

// The title screen: Start resumes the stored level, Reset progress asks in the platform's
// dialog box and on Yes starts a new game (keeping the user agreement) and brings back
// the background music, and the sound
// toggle mutes and unmutes, stored in the progress record. The three entry points are also
// the messages "OnClickStart", "OnClickResetProgress" and "onClickSound" (a bool, true =
// muted), which the scene's buttons call.
class Welcome : public engine::Component {
public:
    void Start() override;
    void OnDestroy() override;

    void onClickSound(bool b);
    void OnClickResetProgress();
    void OnClickStart();

    engine::Ref<Nimbo::NBButtonToggle> m_SoundToggle;
};

}  // namespace Qiro
