#include "engine/fsm/FsmTypes.h"

#include "engine/fsm/FsmBasicActions.h"
#include "engine/fsm/FsmClickActions.h"
#include "engine/fsm/FsmComponent.h"
#include "engine/fsm/FsmReader.h"
#include "engine/fsm/FsmSendMessage.h"
#include "engine/serial/TypeRegistry.h"

namespace engine {

void RegisterFsmTypes() {
    TypeRegistry::Get()
        .Component<FsmComponent>("FsmComponent")
        .Property("fsmName", &FsmComponent::GetFsmName, &FsmComponent::SetFsmName)
        .Custom(
            "fsm", [](FsmComponent& component, const Json& value, ReadContext& ctx) { FsmReader::Read(component.GetFsm(), value, ctx); },
            [](const FsmComponent& component, const WriteContext& ctx) { return FsmReader::Write(component.GetFsm(), ctx); })
        // New values for variables of the machine read already (overrides of a template
        // instance); "fsm" carries the values when a machine is copied.
        .Custom(
            "variables",
            [](FsmComponent& component, const Json& value, ReadContext& ctx) {
                FsmReader::ReadVariableValues(component.GetFsm().GetVariables(), value, ctx);
            },
            [](const FsmComponent&, const WriteContext&) { return Json::object(); })
        // An object may carry several machines: only the one that has the state takes it.
        .Message("SetState", [](FsmComponent& component, std::string_view state) {
            return component.GetFsm().FindState(state) != nullptr && component.SetState(state);
        })
        .Message("SendEvent", [](FsmComponent& component, std::string_view event) { component.SendEvent(event); });
    RegisterFsmBasicActions();
    RegisterFsmClickActions();
    RegisterFsmSendMessage();
}

}  // namespace engine
