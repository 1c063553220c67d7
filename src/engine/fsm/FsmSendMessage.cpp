/*
 * Sends a named message to an object when its state is entered, and checks at load time that the
 * target can take it. Reading fills the three fields, then the AfterRead hook queues the check,
 * which runs later against the finished objects.
 */
#include "engine/fsm/FsmSendMessage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fsm/Fsm.h"
#include "engine/fsm/FsmFieldTraits.h"
#include "engine/serial/MessageReceivers.h"
#include "engine/serial/TypeRegistry.h"

namespace engine {

void FsmSendMessage::OnEnter() {
    GameObject* target = ResolveTarget(gameObject);
    if (!target) {
        Log::Warning(Str("SendMessage in state '", GetState().GetName(), "' of '", GetFsm().GetName(), "': no target for '",
                         method.GetValue(), "'"));
    } else {
        target->SendMessage(method.GetValue(), argument.ToMessage());
    }
    // Also reached without a target, so a failed send does not keep the state from finishing.
    Finish();
}

void FsmSendMessage::CheckReceiver(ReadContext& ctx) {
    if (!argument.GetKind()) {
        ctx.Error(Str("the variable '", argument.GetVariable()->GetName(), "' is a vector, which a message cannot carry"));
        return;
    }
    // A method or target held in a variable is known only when the state is entered, so nothing
    // can be checked here.
    if (method.IsVariable() || (!gameObject.UsesOwner() && gameObject.GetGameObject().IsVariable())) return;
    if (method.GetValue().empty()) {
        ctx.Error("SendMessage needs the name of its \"method\"");
        return;
    }
    // Taken now because the check runs later, when the context may be at another object.
    GameObject* owner = ctx.GetCurrentObject();
    // NOTE: the machine's component owns the action, and outlives the read.
    ctx.QueueCheck([this, owner]() -> std::vector<std::string> {
        const GameObject* target = gameObject.UsesOwner() ? owner : gameObject.GetGameObject().Get();
        // A broken reference has been reported already.
        if (!target) return {};
        std::string problem = CheckMessageReceiver(*target, method.GetValue(), *argument.GetKind());
        if (problem.empty()) return {};
        return {std::move(problem)};
    });
}

void RegisterFsmSendMessage() {
    TypeRegistry::Get()
        .Plain<FsmSendMessage>("SendMessage")
        .Field("gameObject", &FsmSendMessage::gameObject)
        .Field("method", &FsmSendMessage::method)
        .Field("argument", &FsmSendMessage::argument)
        .AfterRead([](FsmSendMessage& action, ReadContext& ctx) { action.CheckReceiver(ctx); });
}

}  // namespace engine
