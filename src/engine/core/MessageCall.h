#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MessageValue.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class GameObject;

// One call that content wires to an event: a message by name, with its one argument,
// sent to a target object through SendMessage.
struct MessageCall {
    Ref<GameObject> target;
    std::string method;
    MessageValue argument;

    // A target destroyed since the call was read is a warning; an inactive one or one
    // without a receiver is SendMessage's diagnostic.
    void Deliver() const;
};

void DeliverAll(const std::vector<MessageCall>& calls);

// Messages that components answer without overriding ReceiveMessage (the content layer
// installs the table of messages that types declare when they register). GameObject::
// SendMessage offers a message to it for every component that does not take it itself.
using MessageRouter = bool (*)(Component& receiver, std::string_view message, const MessageValue& value);
void SetMessageRouter(MessageRouter router);
MessageRouter GetMessageRouter();

}  // namespace engine
