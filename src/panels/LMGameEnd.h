#pragma once
#include "engine/fsm/FsmParams.h"
#include "engine/fsm/FsmStateAction.h"

namespace Lumo {

// The end of a level, for a room's script: when its state is entered it cancels a
// running drag, stops pointer input to the scene's objects ("GameTouchBan" false for the
// HUD), posts "LevelWin" for a win, asks for the win or lose panel (with `sprite`, when
// set, as the panel's user data) and posts "GameOver", which clears the level scene;
// then it finishes, all in the same frame. Input to the scene stays off until the next
// scene change switches it on.
// The win and lose panels have no controller in this game, so the requests for them
// open nothing; they are posted for a game that registers one.
class LMGameEnd : public engine::FsmStateAction {
public:
    engine::FsmObject sprite;

protected:
    void EndLevel(const char* logLine, int panel, bool win);
};

class LMGameWin final : public LMGameEnd {
public:
    void OnEnter() override;
};

class LMGameLose final : public LMGameEnd {
public:
    void OnEnter() override;
};

}  // namespace Lumo
