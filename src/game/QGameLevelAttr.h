#pragma once
#include "engine/fsm/FsmParams.h"
#include "engine/fsm/FsmStateAction.h"
#include "game/GameLevelAttrData.h"

namespace Qiro {

// Base of the level attribute actions that set a flag or a counter: on entering its state
// it runs the member's set step on the progress record's level attributes, posts
// "E_SaveData" and finishes.
class QGameLevelAttr : public engine::FsmStateAction {
public:
    void OnEnter() override;

protected:
    virtual void SetFunc(GameLevelAttrData& /*data*/) {}
};

// Base of the level attribute actions that test a flag or a counter: on entering its
// state it evaluates the member's test and, when it holds and Event is set, sends Event
// to its own machine; it finishes in every case.
class QGameLevelAttr_Get : public engine::FsmStateAction {
public:
    engine::FsmEvent Event;

    void OnEnter() override;

protected:
    virtual bool JudgeFunc(GameLevelAttrData& /*data*/) { return false; }
    // A counter test: true once the counter has reached its cap, which then sets it back
    // to exactly the cap and posts "E_SaveData".
    static bool ReachedCap(int& counter, int cap);
};

}  // namespace Qiro
