#pragma once
#include "engine/fsm/FsmParams.h"
#include "engine/fsm/FsmStateAction.h"

namespace Qiro {

// The guide's state actions for room scripts.

// Moves the step guide one step on ("E_PushGuide") and finishes.
class QPushGuide : public engine::FsmStateAction {
public:
    void OnEnter() override;
};

// Declares the guide finished ("GuideOver", which QGuideOverCom hears) and finishes.
class QGuideOver : public engine::FsmStateAction {
public:
    static constexpr const char* kGuideOver = "GuideOver";
    void OnEnter() override;
};

// Sends Event when the step guide is under way at step `step` (the progress record's
// GuideStep, -1 before the first push), then finishes. A room watches for each step's
// deed with a machine of its own and pushes only from the step the deed belongs to, so
// that what a restart brings back (or a deed done twice) pushes nothing.
class QGuideAtStep : public engine::FsmStateAction {
public:
    engine::FsmInt step;
    engine::FsmEvent Event;
    void OnEnter() override;
};

// Waits until the bag item ItemID is selected (its close-up or name shows), then sends
// Event. For guide steps that teach selecting an item.
class QWaitSelectItem : public engine::FsmStateAction {
public:
    engine::FsmInt ItemID;
    engine::FsmEvent Event;
    void OnEnter() override;
    void OnExit() override;
};

}  // namespace Qiro
