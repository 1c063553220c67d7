#pragma once
#include "engine/fsm/FsmStateAction.h"
#include "engine/fsm/FsmVar.h"

namespace engine {

class ReadContext;

// Sends a message by name, with its argument, to a target object (the machine's own
// unless content names another) through SendMessage, then finishes. With a constant
// target and method, a target that does not answer the message is a diagnostic when the
// scene loads; otherwise it is SendMessage's diagnostic when the state is entered.
class FsmSendMessage final : public FsmStateAction {
public:
    FsmOwnerDefault gameObject;
    FsmString method;
    FsmVar argument;

    void OnEnter() override;
    // Queues the load-time check of the target's messages.
    void CheckReceiver(ReadContext& ctx);
};

// Registers the action as "SendMessage".
void RegisterFsmSendMessage();

}  // namespace engine
