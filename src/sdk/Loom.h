#pragma once
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace NBPluginSDK {

// The main-thread queue of the plug-in's callbacks. Any thread may queue an action; the
// queue's component, on the persistent scene object "Loom", runs the actions queued before
// its Update in that Update (so an action queued during a frame's update pass may run in
// that frame or the next), in the order they were queued. A delayed action waits, from the
// Update that takes it, until that many seconds of game time have passed.
// Actions wait in the queue while the component does not exist.
class Loom : public engine::Component {
public:
    static constexpr const char* kObjectName = "Loom";
    using Action = std::function<void()>;

    // Creates the component on a new persistent object "Loom" unless it exists. Main thread.
    static void Initialize();
    static Loom* Current() { return s_Current.Get(); }
    // Safe from any thread.
    static void QueueOnMainThread(Action action, float delay = 0);
    // Actions queued and not yet taken by an Update, and delayed actions waiting.
    static std::size_t GetQueuedCount();
    static std::size_t GetDelayedCount();
    // Drops every action (at runtime teardown).
    static void Reset();

    void Update() override;
    void OnDestroy() override;

private:
    struct Queued {
        Action action;
        float delay = 0;
    };
    struct Delayed {
        double due = 0;  // game time
        Action action;
    };

    static inline engine::Ref<Loom> s_Current;
    static inline std::mutex s_Mutex;
    static inline std::vector<Queued> s_Queue;  // guarded by s_Mutex
    // Main thread only.
    static inline std::vector<Queued> s_Working;
    static inline std::vector<Delayed> s_Delayed;
};

}  // namespace NBPluginSDK
