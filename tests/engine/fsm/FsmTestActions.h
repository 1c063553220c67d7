#pragma once
#include <string>
#include <vector>

#include "engine/fsm/Fsm.h"
#include "engine/fsm/FsmFieldTraits.h"
#include "engine/fsm/FsmStateAction.h"
#include "engine/serial/TypeRegistry.h"

namespace fsm_test {

// Lines "label.Enter", "label.Update", ... of every Trace action.
inline std::vector<std::string>& Trace() {
    static std::vector<std::string> lines;
    return lines;
}

// Records its hooks; finishes on enter, or after `updates` updates (never when 0 and not
// finishOnEnter).
class TraceAction : public engine::FsmStateAction {
public:
    std::string label = "?";
    bool finishOnEnter = false;
    int updates = 0;

    void OnInit() override { Trace().push_back(label + ".Init"); }
    void OnEnter() override {
        m_Count = 0;
        Trace().push_back(label + ".Enter");
        if (finishOnEnter) Finish();
    }
    void OnUpdate() override {
        Trace().push_back(label + ".Update");
        if (updates > 0 && ++m_Count >= updates) Finish();
    }
    void OnExit() override { Trace().push_back(label + ".Exit"); }

private:
    int m_Count = 0;
};

// Takes `listen` events; consumes them when `eat`.
class ListenAction : public engine::FsmStateAction {
public:
    std::string listen;
    bool eat = false;
    bool OnEvent(std::string_view event) override {
        if (event != listen) return false;
        Trace().push_back("heard " + listen);
        return eat;
    }
};

// Sends `event` to its own machine when entered.
class SendOnEnterAction : public engine::FsmStateAction {
public:
    engine::FsmEvent event;
    void OnEnter() override { SendEvent(event); }
};

// Copies `from` into `to` on enter and records the value.
class CopyIntAction : public engine::FsmStateAction {
public:
    engine::FsmInt from;
    engine::FsmInt to;
    void OnEnter() override {
        Trace().push_back("value " + std::to_string(from.GetValue()));
        if (!to.IsNone()) to.SetValue(from.GetValue());
        Finish();
    }
};

// Switches its own machine to `state` while the machine initialises.
class SwitchOnInitAction : public engine::FsmStateAction {
public:
    std::string state;
    void OnInit() override { GetFsm().SetState(state); }
};

inline void RegisterTestActions() {
    auto& registry = engine::TypeRegistry::Get();
    registry.Plain<TraceAction>("TraceAction")
        .Field("label", &TraceAction::label)
        .Field("finishOnEnter", &TraceAction::finishOnEnter)
        .Field("updates", &TraceAction::updates);
    registry.Plain<ListenAction>("ListenAction").Field("listen", &ListenAction::listen).Field("eat", &ListenAction::eat);
    registry.Plain<SendOnEnterAction>("SendOnEnterAction").Field("event", &SendOnEnterAction::event);
    registry.Plain<CopyIntAction>("CopyIntAction").Field("from", &CopyIntAction::from).Field("to", &CopyIntAction::to);
    registry.Plain<SwitchOnInitAction>("SwitchOnInitAction").Field("state", &SwitchOnInitAction::state);
}

}  // namespace fsm_test
