/*
 * Keeps launch factories in one process-wide list, guarded by a mutex and keyed by assembly and
 * class name. Register replaces the factory of a known pair, so a pair is listed once. Create
 * searches in registration order and calls the factory it finds after releasing the lock.
 */
#include "framework/NBLaunchRegistry.h"

#include <mutex>
#include <vector>

namespace Nimbo {
namespace {

struct Entry {
    std::string assemblyName;
    std::string className;
    NBLaunchRegistry::Factory factory;
};

struct Registry {
    std::mutex mutex;
    std::vector<Entry> entries;
};

Registry& GetRegistry() {
    // Built on the first call, so registrations made by static initialisers elsewhere find it
    // ready.
    static Registry registry;
    return registry;
}

}  // namespace

void NBLaunchRegistry::Register(std::string assemblyName, std::string className, Factory factory) {
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    for (Entry& entry : registry.entries) {
        if (entry.assemblyName == assemblyName && entry.className == className) {
            entry.factory = std::move(factory);
            return;
        }
    }
    registry.entries.push_back({std::move(assemblyName), std::move(className), std::move(factory)});
}

void NBLaunchRegistry::Unregister(std::string_view assemblyName, std::string_view className) {
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    std::erase_if(registry.entries,
                  [&](const Entry& entry) { return entry.assemblyName == assemblyName && entry.className == className; });
}

std::unique_ptr<NBLaunchApp> NBLaunchRegistry::Create(std::string_view assemblyName, std::string_view className) {
    // Copied out under the lock: the mutex is not recursive, and a factory may itself use the
    // registry.
    Factory factory;
    {
        Registry& registry = GetRegistry();
        std::lock_guard lock(registry.mutex);
        for (const Entry& entry : registry.entries) {
            // Without an assembly name the earliest match wins: after A/Game and B/Game, asking
            // for Game alone gives A's.
            if (entry.className == className && (assemblyName.empty() || entry.assemblyName == assemblyName)) {
                factory = entry.factory;
                break;
            }
        }
    }
    if (className.empty() || !factory) return nullptr;
    return factory();
}

}  // namespace Nimbo
