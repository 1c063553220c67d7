#pragma once
#include <string_view>

#include "engine/core/Reflected.h"
#include "engine/fsm/FsmParams.h"

namespace engine {

class Fsm;
class FsmComponent;
class FsmState;
class GameObject;

// Base of every state action: one step of a state, with parameters set per state in
// content (registered with TypeRegistry::Get().Plain<T>("Name").Field(...)). The machine
// calls OnInit once when it initialises (its component's Awake), OnEnter when the state
// is entered, OnUpdate every frame while the state is active and the action has not
// finished, OnExit when the state is left (or its machine goes away while in it), and
// OnEvent for every event the machine receives while the state is active.
// An action finishes when it calls Finish; once every action of the state has finished,
// the machine receives "FINISHED".
class FsmStateAction : public Reflected {
public:
    FsmStateAction() = default;
    FsmStateAction(const FsmStateAction&) = delete;
    FsmStateAction& operator=(const FsmStateAction&) = delete;

    virtual void OnInit() {}
    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnExit() {}
    // Return true to consume the event: no transition of the machine takes it then.
    virtual bool OnEvent(std::string_view /*event*/) { return false; }

    void Finish();
    bool IsFinished() const { return m_Finished; }
    // Between OnEnter and OnExit.
    bool IsEntered() const { return m_Entered; }

    FsmState& GetState() const { return *m_State; }
    Fsm& GetFsm() const;
    FsmComponent& GetFsmComponent() const;
    // The machine's own object.
    GameObject& GetOwner() const;
    // The target a parameter names: the own object, another object, or nullptr.
    GameObject* ResolveTarget(const FsmOwnerDefault& target) const;

    // Sends to the own machine; a none event sends nothing.
    void SendEvent(const FsmEvent& event) const;
    void SendEvent(const FsmEventTarget& target, const FsmEvent& event) const;

private:
    friend class Fsm;
    friend class FsmState;
    FsmState* m_State = nullptr;  // NOTE: the state owns the action
    bool m_Finished = false;
    bool m_Entered = false;
};

}  // namespace engine
