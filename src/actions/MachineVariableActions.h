#pragma once
#include <functional>
#include <string>

#include "actions/RepeatingAction.h"
#include "engine/core/Ref.h"
#include "engine/fsm/FsmVar.h"

namespace engine {
class FsmComponent;
class FsmVariable;
class ReadContext;
}  // namespace engine

namespace Lumo {

// The parameters that name another machine an action works on: the one named fsmName
// (the first when none) on a target object, the own object by default.
struct OtherMachine {
    engine::FsmOwnerDefault gameObject;
    engine::FsmString fsmName;

    // The machine, or nullptr after a warning about `action`.
    engine::FsmComponent* Find(const engine::FsmStateAction& action) const;
    // With a constant target and name: queues a check that the machine exists and passes
    // it to `check`, which says what is wrong with it ("" when nothing).
    void QueueCheck(engine::ReadContext& ctx, std::function<std::string(engine::FsmComponent&)> check) const;
};

// Copies a variable of another machine into `storeValue`, a variable of this one (a whole
// number into a float too).
class GetFsmVariable final : public RepeatingAction, public OtherMachine {
public:
    engine::FsmString variableName;
    engine::FsmVar storeValue;

    void Check(engine::ReadContext& ctx);

protected:
    void Run() override;
};

// Writes `setValue` (a constant or a variable of this machine) into a variable of another.
class SetFsmVariable final : public RepeatingAction, public OtherMachine {
public:
    engine::FsmString variableName;
    engine::FsmVar setValue;

    void Check(engine::ReadContext& ctx);

protected:
    void Run() override;
};

// Waits until another machine is in `stateName` (checked on entering and every frame),
// then sends finishEvent and finishes. The machine is looked up on entering.
class WaitForFsmState final : public engine::FsmStateAction, public OtherMachine {
public:
    engine::FsmString stateName;
    engine::FsmEvent finishEvent;

    void OnEnter() override;
    void OnUpdate() override;
    void Check(engine::ReadContext& ctx);

private:
    void Poll();
    engine::Ref<engine::FsmComponent> m_Machine;
};

}  // namespace Lumo
