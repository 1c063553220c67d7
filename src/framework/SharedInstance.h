#pragma once
#include <atomic>
#include <cassert>
#include <mutex>

#include "framework/SharedInstances.h"

namespace Nimbo {

// The storage behind NBSingleton and Singleton: one instance of T per run, created by
// T's default constructor on first access, exactly once even when several threads ask
// first, and released by SharedInstances::ResetAll (at runtime teardown).
template <class T>
class SharedInstance {
public:
    static T& Get() {
        if (T* instance = s_Instance.load(std::memory_order_acquire)) return *instance;
        return Create();
    }
    static bool Exists() { return s_Instance.load(std::memory_order_acquire) != nullptr; }

private:
    static T& Create() {
        std::lock_guard lock(s_Mutex);
        if (T* instance = s_Instance.load(std::memory_order_relaxed)) return *instance;
        // NOTE: T's constructor must not ask for its own instance (it would wait for itself).
        assert(!s_Creating && "a shared instance asked for itself while being created");
        s_Creating = true;
        T* created = new T();
        s_Creating = false;
        s_Instance.store(created, std::memory_order_release);
        SharedInstances::Register([] { delete s_Instance.exchange(nullptr, std::memory_order_acq_rel); });
        return *created;
    }

    static inline std::atomic<T*> s_Instance{nullptr};
    static inline std::mutex s_Mutex;
    static inline bool s_Creating = false;
};

}  // namespace Nimbo
