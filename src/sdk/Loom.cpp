#include "sdk/Loom.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace NBPluginSDK {

void Loom::Initialize() {
    if (s_Current) return;
    engine::GameObject& go = engine::GameObject::Create(kObjectName);
    engine::Object::DontDestroyOnLoad(&go);
    s_Current = engine::Ref<Loom>(&go.AddComponent<Loom>());
}

void Loom::QueueOnMainThread(Action action, float delay) {
    if (!action) return;
    std::lock_guard lock(s_Mutex);
    s_Queue.push_back({std::move(action), delay});
}

std::size_t Loom::GetQueuedCount() {
    std::lock_guard lock(s_Mutex);
    return s_Queue.size();
}

std::size_t Loom::GetDelayedCount() { return s_Delayed.size(); }

void Loom::Reset() {
    {
        std::lock_guard lock(s_Mutex);
        s_Queue.clear();
    }
    s_Working.clear();
    s_Delayed.clear();
    s_Current = {};
}

void Loom::Update() {
    {
        std::lock_guard lock(s_Mutex);
        s_Working.swap(s_Queue);
    }
    // NOTE: the due time is taken here, on the main thread: the game clock is not read from
    // the threads that queue.
    const double now = engine::Time::GetTime();
    for (Queued& queued : s_Working) {
        if (queued.delay > 0) {
            s_Delayed.push_back({now + queued.delay, std::move(queued.action)});
        } else {
            queued.action();
        }
    }
    s_Working.clear();
    // Actions run here may queue more delayed ones; those wait for a later Update.
    const std::size_t count = s_Delayed.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (s_Delayed[i].due <= now) {
            Action action = std::move(s_Delayed[i].action);
            action();
        } else {
            if (kept != i) s_Delayed[kept] = std::move(s_Delayed[i]);
            ++kept;
        }
    }
    s_Delayed.erase(s_Delayed.begin() + static_cast<std::ptrdiff_t>(kept), s_Delayed.begin() + static_cast<std::ptrdiff_t>(count));
}

void Loom::OnDestroy() {
    if (s_Current.Get() == this) s_Current = {};
}

}  // namespace NBPluginSDK
