#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A multicast callback list. Subscribers are identified by the connection id Connect
// returns, or by an owner key, so that an owner can drop all of its subscriptions at once.
// Connecting or disconnecting while the signal is being invoked is safe: new subscribers
// are not called in the running invocation, removed ones are not called any more.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;
    using ConnectionId = std::uint64_t;

    ConnectionId Connect(Handler handler, const void* owner = nullptr) {
        const ConnectionId id = ++m_NextId;
        m_Slots.push_back({id, owner, std::move(handler)});
        return id;
    }

    void Disconnect(ConnectionId id) {
        for (Slot& slot : m_Slots) {
            if (slot.id == id) Drop(slot);
        }
    }

    void DisconnectOwner(const void* owner) {
        for (Slot& slot : m_Slots) {
            if (slot.owner == owner && slot.handler) Drop(slot);
        }
    }

    void DisconnectAll() {
        for (Slot& slot : m_Slots) Drop(slot);
    }

    bool HasOwner(const void* owner) const {
        for (const Slot& slot : m_Slots) {
            if (slot.owner == owner && slot.handler) return true;
        }
        return false;
    }

    bool Empty() const {
        for (const Slot& slot : m_Slots) {
            if (slot.handler) return false;
        }
        return true;
    }

    void Invoke(Args... args) {
        ++m_Depth;
        const std::size_t count = m_Slots.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (m_Slots[i].handler) m_Slots[i].handler(args...);
        }
        if (--m_Depth == 0 && m_Dirty) Compact();
    }

private:
    struct Slot {
        ConnectionId id;
        const void* owner;
        Handler handler;
    };

    void Drop(Slot& slot) {
        if (m_Depth > 0) {
            // The running invocation may be inside this very handler; free it afterwards.
            m_Graveyard.push_back(std::move(slot.handler));
            slot.handler = nullptr;
            m_Dirty = true;
        } else {
            slot.handler = nullptr;
            m_Dirty = true;
            Compact();
        }
    }

    void Compact() {
        std::erase_if(m_Slots, [](const Slot& s) { return !s.handler; });
        m_Graveyard.clear();
        m_Dirty = false;
    }

    std::vector<Slot> m_Slots;
    std::vector<Handler> m_Graveyard;
    ConnectionId m_NextId = 0;
    int m_Depth = 0;
    bool m_Dirty = false;
};

}  // namespace engine
