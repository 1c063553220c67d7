#include "engine/core/MessageCall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
MessageRouter g_Router = nullptr;
}  // namespace

void MessageCall::Deliver() const {
    GameObject* receiver = target.Get();
    if (!receiver) {
        Log::Warning(Str("the call of '", method, "' has lost its target (the object was destroyed)"));
        return;
    }
    receiver->SendMessage(method, argument);
}

void DeliverAll(const std::vector<MessageCall>& calls) {
    // By index: a receiver may not change the list, but it may destroy its owner, which
    // is freed only at the end of the frame.
    for (std::size_t i = 0; i < calls.size(); ++i) calls[i].Deliver();
}

void SetMessageRouter(MessageRouter router) { g_Router = router; }

MessageRouter GetMessageRouter() { return g_Router; }

}  // namespace engine
