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
        // While invoking, m_Slots must not reallocate under the running handler.
        (m_Depth > 0 ? m_Added : m_Slots).push_back({id, owner, std::move(handler), true});
        return id;
    }

    void Disconnect(ConnectionId id) {
        ForEachSlot(*this, [id](Slot& slot) { slot.alive = slot.alive && slot.id != id; });
        CompactUnlessInvoking();
    }

    void DisconnectOwner(const void* owner) {
        ForEachSlot(*this, [owner](Slot& slot) { slot.alive = slot.alive && slot.owner != owner; });
        CompactUnlessInvoking();
    }

    void DisconnectAll() {
        ForEachSlot(*this, [](Slot& slot) { slot.alive = false; });
        CompactUnlessInvoking();
    }

    bool HasOwner(const void* owner) const {
        bool found = false;
        ForEachSlot(*this, [&](const Slot& slot) { found |= slot.alive && slot.owner == owner; });
        return found;
    }

    bool Empty() const { return !HasAny(); }

    void Invoke(Args... args) {
        ++m_Depth;
        const std::size_t count = m_Slots.size();
        for (std::size_t i = 0; i < count; ++i) {
            // NOTE: by index and without keeping a reference: handlers may connect.
            if (m_Slots[i].alive) m_Slots[i].handler(args...);
        }
        --m_Depth;
        CompactUnlessInvoking();
    }

private:
    struct Slot {
        ConnectionId id;
        const void* owner;
        Handler handler;
        bool alive;
    };

    template <class Self, class Fn>
    static void ForEachSlot(Self& self, Fn&& fn) {
        for (auto& slot : self.m_Slots) fn(slot);
        for (auto& slot : self.m_Added) fn(slot);
    }

    bool HasAny() const {
        bool any = false;
        ForEachSlot(*this, [&](const Slot& slot) { any |= slot.alive; });
        return any;
    }

    // A removed handler may be the one running; it is freed only once no invocation runs.
    void CompactUnlessInvoking() {
        if (m_Depth > 0) return;
        std::erase_if(m_Slots, [](const Slot& s) { return !s.alive; });
        for (Slot& slot : m_Added) {
            if (slot.alive) m_Slots.push_back(std::move(slot));
        }
        m_Added.clear();
    }

    std::vector<Slot> m_Slots;
    std::vector<Slot> m_Added;  // connected during an invocation
    ConnectionId m_NextId = 0;
    int m_Depth = 0;
};

}  // namespace engine
