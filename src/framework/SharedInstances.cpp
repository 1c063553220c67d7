/*
 * Keeps release callbacks in one mutex-guarded list that Register appends to and ResetAll drains
 * from the end, looking at the list afresh after each call.
 */
#include "framework/SharedInstances.h"

#include <mutex>
#include <vector>

namespace Nimbo {
namespace {

struct Registry {
    std::mutex mutex;
    std::vector<std::function<void()>> releases;
};

Registry& GetRegistry() {
    // Built on first use, so Register works even during another source file's static
    // initialization.
    static Registry registry;
    return registry;
}

}  // namespace

void SharedInstances::Register(std::function<void()> release) {
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    registry.releases.push_back(std::move(release));
}

void SharedInstances::ResetAll() {
    Registry& registry = GetRegistry();
    for (;;) {
        std::function<void()> release;
        {
            std::lock_guard lock(registry.mutex);
            if (registry.releases.empty()) return;
            // Moved out before the pop, so the callable outlives its slot and can run after the
            // lock is gone.
            release = std::move(registry.releases.back());
            registry.releases.pop_back();
        }
        // NOTE: called without the lock: a destructor may create or release other instances.
        release();
    }
}

int SharedInstances::Count() {
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    return static_cast<int>(registry.releases.size());
}

}  // namespace Nimbo
