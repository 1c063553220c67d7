#pragma once
#include <vector>

#include "engine/core/MessageCall.h"
#include "engine/core/Signal.h"

namespace engine {

// An event of a component that both code and content listen to: code subscribes as to a
// Signal; content wires a list of message calls (see MessageCall), which run after the
// code subscribers, with their own arguments (the event's arguments go to code only).
//     ContentEvent<> onClick;   // registered with .Field("onClick", &Button::onClick)
template <class... Args>
class ContentEvent : private Signal<Args...> {
    using Base = Signal<Args...>;

public:
    using typename Base::ConnectionId;
    using typename Base::Handler;
    using Base::Connect;
    using Base::Disconnect;
    using Base::DisconnectAll;
    using Base::DisconnectOwner;
    using Base::HasOwner;

    // No code subscriber and no call.
    bool Empty() const { return Base::Empty() && m_Calls.empty(); }

    void Invoke(Args... args) {
        Base::Invoke(args...);
        DeliverAll(m_Calls);
    }

    std::vector<MessageCall>& Calls() { return m_Calls; }
    const std::vector<MessageCall>& Calls() const { return m_Calls; }

private:
    std::vector<MessageCall> m_Calls;
};

}  // namespace engine
