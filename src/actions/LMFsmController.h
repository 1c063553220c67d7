#pragma once
#include <cstddef>
#include <string_view>
#include <unordered_map>

#include "engine/core/ObjectHandle.h"
#include "engine/core/Ref.h"
#include "engine/fsm/FsmComponent.h"
#include "framework/SingletonComponent.h"

namespace Lumo {

// A scene's registry of state machines that code switches by component: machines are
// added and removed by their component, and ChangeFSMState switches a registered one
// directly. The last controller created is Instance(); earlier ones stay as they are.
// It does not find machines by itself and does not follow their destruction: a
// destroyed machine's entry stays until it is removed, and is skipped.
class LMFsmController final : public Qiro::SingletonComponent<LMFsmController> {
public:
    LMFsmController();

    // Registers the component with its machine. Registering one twice is a diagnostic;
    // the first registration stays.
    void AddFsm(engine::FsmComponent* component);
    // Unregisters the component; nothing when it was not registered.
    void RemoveFsm(engine::FsmComponent* component);
    // Switches a registered component's machine to the state now (leaving and entering
    // the state even when it is the active one); nothing for an unregistered one.
    void ChangeFSMState(engine::FsmComponent* component, std::string_view stateName);

    bool IsRegistered(const engine::FsmComponent* component) const;
    std::size_t GetCount() const { return m_Maps.size(); }

private:
    // NOTE: keyed by the component's handle; the value resolves to nothing once the
    // component is gone, so a later object at the same address is never mistaken for it.
    std::unordered_map<engine::ObjectHandle, engine::Ref<engine::FsmComponent>> m_Maps;
};

}  // namespace Lumo
