#pragma once
#include "engine/core/Component.h"

namespace Qiro {

// The end screen: LoadWelcome (also the message "LoadWelcome", which its button calls)
// stores the garden as the level to resume and goes back to the title.
class GameEndCtrl : public engine::Component {
public:
    // The level the title's Start resumes after the end of the game: the garden.
    static constexpr int kResumeLevel = 8;
    static constexpr const char* kTitleScene = "Welcome";

    void LoadWelcome();
};

}  // namespace Qiro
