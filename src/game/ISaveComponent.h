#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class FsmComponent;
}

namespace Qiro {

// Gives scene scripts a handle on the state machine of its object (found when the
// component is created): switching it to a state by name, also as the message "SetFsm"
// with the state's name, and reading its active state.
class ISaveComponent : public engine::Component {
public:
    void Awake() override;

    // Switches the machine to the state; nothing without a machine.
    void SetFsm(std::string_view name);
    // The machine's active state; "" without a machine (or before it starts).
    std::string GetFsmName() const;

protected:
    engine::Ref<engine::FsmComponent> mFsm;
};

class SaveComponent : public ISaveComponent {};

}  // namespace Qiro
