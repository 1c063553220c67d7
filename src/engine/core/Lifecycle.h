#pragma once
#include <map>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;
class GameObject;
class Object;

// Calls the lifecycle functions of components at the right moments and keeps the lists
// the frame walks: components to start, components to update (ordered by execution
// order), and objects queued for destruction.
//
// A component is "live" from OnEnable to OnDisable. Sync brings a component's calls in
// line with its state (object active in hierarchy, component enabled, not destroying);
// every change of that state calls it, so the rules live in one place.
class Lifecycle {
public:
    Lifecycle();
    ~Lifecycle();

    void Sync(Component& component);
    // Sync of every component of the object and of its descendants, parents first.
    void SyncTree(GameObject& root);

    // While suspended (the loader is building a tree) Sync changes no state; the loader
    // syncs the whole tree once it is complete.
    void Suspend() { ++m_Suspended; }
    void Resume() { --m_Suspended; }
    bool IsSuspended() const { return m_Suspended > 0; }

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunGUI();
    void BroadcastPause(bool paused);
    void BroadcastFocus(bool focused);
    void BroadcastQuit();

    // Marks the object (and, for a scene object, its components and descendants) now and
    // frees it at the next flush, or after `delay` seconds of game time.
    void Destroy(Object& object, float delay);
    void RunDelayedDestroys(double gameTime);
    // Frees everything queued; destroys queued while flushing are flushed too.
    void FlushDestroys();
    // Frees a scene object immediately (scene unload and shutdown).
    void DestroyNow(GameObject& object);

    std::size_t LiveCount() const;

private:
    struct Bucket {
        std::vector<Component*> items;  // nullptr where a component left
        bool dirty = false;
    };
    struct DelayedDestroy {
        Ref<Object> object;
        double due;
    };

    void Enter(Component& component);
    void Leave(Component& component);
    void AddToUpdates(Component& component);
    void RemoveFromUpdates(Component& component);
    void CompactBuckets();
    void MarkTree(GameObject& object);
    void CallDestroyCallbacks(GameObject& object);
    void Free(Object& object);
    template <class Fn>
    void ForEachLive(Fn&& fn);

    // By execution order; a map so that a new order met while walking moves nothing.
    std::map<int, Bucket> m_Buckets;
    std::vector<Ref<Component>> m_PendingStart;
    std::vector<Ref<Object>> m_DestroyQueue;
    std::vector<Ref<Object>> m_Flushing;
    std::vector<DelayedDestroy> m_Delayed;
    int m_Suspended = 0;
    int m_Walking = 0;
};

}  // namespace engine
