#pragma once
#include <concepts>
#include <string>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/widgets/Localization.h"

namespace Lumo {

// What ChangeFSMState needs of a state machine: its active state's name, whether it has
// been initialised, switching to a state now, and choosing the state it starts in.
template <class Machine>
concept LMStateMachine = requires(Machine& machine, const std::string& state) {
    { machine.GetActiveStateName() } -> std::convertible_to<std::string_view>;
    { machine.IsInitialized() } -> std::convertible_to<bool>;
    machine.SetState(state);
    machine.SetStartState(state);
};

// Helpers of the escape-game layer: the language code of the device, switching a state
// machine by name, the reasons for hiding the HUD's stage buttons, and the layer that
// dragged bag items go under.
class LMHelpUtils {
public:
    static constexpr int StageVisbleBox_Switch_Mask = 1;
    static constexpr int StageVisbleBox_Camera_Mask = 2;
    // An item's close-up is open: the HUD is drawn over the room's layers, close-ups
    // included, so its stage arrows would stand on the close-up and lead away under it.
    static constexpr int StageVisbleBox_Feature_Mask = 4;

    // "zh-cn", "zh-hk", "jp", "ko" or "en": the language texts are shown in, which starts
    // as the device's system language and follows a change made while the game runs.
    static std::string_view SystemLanguage() { return engine::Localization::GetCurrentLanguage(); }
    static std::string_view LanguageCode(engine::SystemLanguage language) { return engine::Localization::CodeFor(language); }

    // Puts the machine into `stateName`: nothing when it is already there; now when it has
    // been initialised; otherwise it will start there.
    template <LMStateMachine Machine>
    static void ChangeFSMState(Machine* machine, std::string_view stateName) {
        if (!machine) {
            engine::Log::Debug(engine::Str("ChangeFSMState: no state machine to switch to '", stateName, "'"), engine::LogLevel::Warning);
            return;
        }
        const std::string state(stateName);
        if (std::string_view(machine->GetActiveStateName()) == stateName) return;
        if (machine->IsInitialized()) {
            machine->SetState(state);
        } else {
            machine->SetStartState(state);
        }
    }

    // The UI rectangle dragged bag items are placed under; nullptr when there is none.
    static engine::Transform* GetItemDragLayer() { return s_ItemDragLayer.Get(); }
    static void SetItemDragLayer(engine::Transform* layer);

private:
    static inline engine::Ref<engine::Transform> s_ItemDragLayer;
};

}  // namespace Lumo
