#include "engine/fsm/FsmTypes.h"

#include "engine/fsm/FsmBasicActions.h"
#include "engine/fsm/FsmClickActions.h"
#include "engine/fsm/FsmComponent.h"
#include "engine/fsm/FsmReader.h"
#include "engine/serial/TypeRegistry.h"

namespace engine {

void RegisterFsmTypes() {
    TypeRegistry::Get()
        .Component<FsmComponent>("FsmComponent")
        .Property("fsmName", &FsmComponent::GetFsmName, &FsmComponent::SetFsmName)
        .Custom(
            "fsm", [](FsmComponent& component, const Json& value, ReadContext& ctx) { FsmReader::Read(component.GetFsm(), value, ctx); },
            [](const FsmComponent& component, const WriteContext& ctx) { return FsmReader::Write(component.GetFsm(), ctx); });
    RegisterFsmBasicActions();
    RegisterFsmClickActions();
}

}  // namespace engine
