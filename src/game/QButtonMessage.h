#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Qiro {

// Sends one message, without an argument, to a target object whenever the engine button
// on the same object is clicked: how the title and end screens' buttons reach their
// controllers' entry points (Welcome's "OnClickStart", GameEndCtrl's "LoadWelcome").
// A button without a target or message, or on an object without a button, is a
// diagnostic when it wakes.
class QButtonMessage : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

    engine::Ref<engine::GameObject> m_Target;
    std::string m_Message;
};

}  // namespace Qiro
