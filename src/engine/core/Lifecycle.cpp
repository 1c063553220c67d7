/*
 * Moves components through their lifecycle and frees destroyed objects. Sync compares a
 * component's flags with what has already been called and runs the missing callbacks; components
 * that go live enter update buckets, chosen by execution order, which the per-frame functions
 * walk. Destruction has two steps: Destroy marks the object and queues it, and FlushDestroys later
 * runs the last callbacks and frees the memory. Callbacks may change the very lists being walked,
 * so slots are emptied first and compacted later, and queues are read by index or swapped out.
 */
#include "engine/core/Lifecycle.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayoutVersion.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

Lifecycle::Lifecycle() = default;
Lifecycle::~Lifecycle() = default;

void Lifecycle::Sync(Component& component) {
    // Every change of a component's place, flags or presence comes through here.
    LayoutVersion::Changed();
    // While suspended no callback runs and no state advances; a later Sync works from the flags as
    // they are then.
    if (IsSuspended()) return;
    GameObject& object = component.GetGameObject();
    if (object.IsActiveInHierarchy() && !component.m_Awoken && !component.IsDestroying()) {
        // Set before the call, so a Sync caused from inside Awake does not awake the component
        // again. A component added to an inactive object gets here only when the object is
        // activated.
        component.m_Awoken = true;
        component.Awake();
    }
    // Destroying objects keep their calls until the flush, which ends them in order.
    const bool shouldLive = component.m_Enabled && object.IsActiveInHierarchy() && component.m_Awoken;
    // Decided after Awake, which may itself have disabled the component or deactivated the object.
    if (shouldLive && !component.m_Live && !component.IsDestroying()) {
        Enter(component);
    } else if (!shouldLive && component.m_Live) {
        Leave(component);
    }
    // Deactivating an object ends its components' routines; disabling a component does not.
    if (!object.IsActiveInHierarchy()) Runtime::Current().GetRoutines().StopAll(component);
}

// Expects the active flags of the subtree to be refreshed already. An object's components are
// synced before its children.
void Lifecycle::SyncTree(GameObject& root) {
    LayoutVersion::Changed();
    if (IsSuspended()) return;
    // Index loops: callbacks may add components or children while we walk.
    for (std::size_t i = 0; i < root.m_Components.size(); ++i) Sync(*root.m_Components[i]);
    for (std::size_t i = 0; i < root.m_Children.size(); ++i) SyncTree(*root.m_Children[i]);
}

void Lifecycle::Enter(Component& component) {
    // Set before OnEnable, so a component that disables itself there is seen as live and leaves
    // properly.
    component.m_Live = true;
    // Transforms get no per-frame calls; their slot stays -1, which RemoveFromUpdates takes as
    // nothing to remove.
    if (!dynamic_cast<Transform*>(&component)) AddToUpdates(component);
    // Switching off and on before the next RunStarts can queue a component twice; the check of
    // m_Started there still gives one Start.
    if (!component.m_Started) m_PendingStart.emplace_back(&component);
    component.OnEnable();
}

void Lifecycle::Leave(Component& component) {
    component.m_Live = false;
    RemoveFromUpdates(component);
    component.OnDisable();
}

void Lifecycle::AddToUpdates(Component& component) {
    // The order is the key for removal too, so it must not change while the component is in a
    // bucket.
    Bucket& bucket = m_Buckets[component.m_ExecutionOrder];
    component.m_UpdateSlot = static_cast<int>(bucket.items.size());
    bucket.items.push_back(&component);
}

void Lifecycle::RemoveFromUpdates(Component& component) {
    if (component.m_UpdateSlot < 0) return;
    Bucket& bucket = m_Buckets[component.m_ExecutionOrder];
    assert(bucket.items[static_cast<std::size_t>(component.m_UpdateSlot)] == &component);
    // Emptied rather than erased, so the slots of the others stay right and a running walk skips
    // nobody. With A, B, C and B leaving, the bucket holds A, null, C until compaction moves C to
    // slot 1.
    bucket.items[static_cast<std::size_t>(component.m_UpdateSlot)] = nullptr;
    bucket.dirty = true;
    component.m_UpdateSlot = -1;
    if (m_Walking == 0) CompactBuckets();
}

void Lifecycle::CompactBuckets() {
    for (auto& [order, bucket] : m_Buckets) {
        if (!bucket.dirty) continue;
        std::erase(bucket.items, nullptr);
        for (std::size_t i = 0; i < bucket.items.size(); ++i) bucket.items[i]->m_UpdateSlot = static_cast<int>(i);
        bucket.dirty = false;
    }
}

template <class Fn>
void Lifecycle::ForEachLive(Fn&& fn) {
    ++m_Walking;
    for (auto& [order, bucket] : m_Buckets) {
        // The count is taken when the bucket is reached, so components appended to it during its
        // walk wait for the next one. Items are read by index because appending may move the
        // array.
        const std::size_t count = bucket.items.size();
        for (std::size_t i = 0; i < count; ++i) {
            Component* component = bucket.items[i];
            if (component && !component->IsDestroying()) fn(*component);
        }
    }
    --m_Walking;
    CompactBuckets();
}

void Lifecycle::RunStarts() {
    // The size is read each round, so components enabled by a Start are started in the same pass.
    for (std::size_t i = 0; i < m_PendingStart.size(); ++i) {
        Component* component = m_PendingStart[i].Get();
        // One disabled before its Start is dropped here and queued again by Enter when it goes
        // live next.
        if (component && component->m_Live && !component->m_Started && !component->IsDestroying()) {
            component->m_Started = true;
            component->Start();
        }
    }
    m_PendingStart.clear();
}

void Lifecycle::RunUpdates() {
    ForEachLive([](Component& c) {
        // A component that went live after RunStarts gets no Update until its Start has run.
        if (c.m_Started) c.Update();
    });
}

void Lifecycle::RunLateUpdates() {
    ForEachLive([](Component& c) {
        if (c.m_Started) c.LateUpdate();
    });
}

void Lifecycle::RunGUI() {
    ForEachLive([](Component& c) {
        if (c.m_Started) c.OnGUI();
    });
}

// Unlike the updates, the application broadcasts also reach live components that have not started.
void Lifecycle::BroadcastPause(bool paused) {
    ForEachLive([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Lifecycle::BroadcastFocus(bool focused) {
    ForEachLive([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Lifecycle::BroadcastQuit() {
    ForEachLive([](Component& c) { c.OnApplicationQuit(); });
}

std::size_t Lifecycle::LiveCount() const {
    std::size_t count = 0;
    for (const auto& [order, bucket] : m_Buckets) {
        // Slots emptied during a walk are not counted, and transforms never are, as they have no
        // slot.
        count += static_cast<std::size_t>(std::count_if(bucket.items.begin(), bucket.items.end(), [](Component* c) { return c != nullptr; }));
    }
    return count;
}

void Lifecycle::Destroy(Object& object, float delay) {
    // A second request, or one for a component of an object already marked, does nothing.
    if (object.IsDestroying()) return;
    if (dynamic_cast<Asset*>(&object)) {
        Log::Error(Str("Destroy: '", object.GetName(), "' is an asset shared by the whole run and is not destroyed"));
        return;
    }
    if (!dynamic_cast<GameObject*>(&object) && !dynamic_cast<Component*>(&object)) {
        Log::Error(Str("Destroy: '", object.GetName(), "' is not a scene object; its owner ends it"));
        return;
    }
    if (dynamic_cast<Transform*>(&object)) {
        Log::Error(Str("Destroy: the transform of '", object.GetName(), "' cannot be destroyed; destroy its object instead"));
        return;
    }
    if (delay > 0) {
        // Not marked yet, so the object works on as usual until it is due: at time 10 a delay of
        // 2.5 gives 12.5. The Ref comes up empty if the object is freed earlier.
        m_Delayed.push_back({Ref<Object>(&object), Runtime::Current().GetTime().time + delay});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        // Marking takes effect at once: walks and messages pass over the tree from here on, though
        // its memory lasts until the flush.
        MarkTree(*go);
    } else {
        object.MarkDestroying();
        LayoutVersion::Changed();
    }
    m_DestroyQueue.emplace_back(&object);
}

void Lifecycle::RunDelayedDestroys(double gameTime) {
    for (std::size_t i = 0; i < m_Delayed.size(); ++i) {
        if (m_Delayed[i].due > gameTime) continue;
        if (Object* object = m_Delayed[i].object.Get()) {
            m_Delayed[i].object.Reset();
            Destroy(*object, 0);
        }
        m_Delayed[i].object.Reset();
    }
    // Drops the entries carried out above together with those whose object was already gone.
    std::erase_if(m_Delayed, [](const DelayedDestroy& d) { return !d.object; });
}

void Lifecycle::MarkTree(GameObject& object) {
    LayoutVersion::Changed();
    object.MarkDestroying();
    for (const auto& component : object.m_Components) component->MarkDestroying();
    for (const auto& child : object.m_Children) MarkTree(*child);
}

void Lifecycle::CallDestroyCallbacks(GameObject& object) {
    // Two passes, so that all components of the object have had OnDisable before the first
    // OnDestroy. Children follow after their parent.
    for (std::size_t i = 0; i < object.m_Components.size(); ++i) {
        Component& component = *object.m_Components[i];
        if (component.m_Live) Leave(component);
    }
    for (std::size_t i = 0; i < object.m_Components.size(); ++i) {
        Component& component = *object.m_Components[i];
        // A component that never awoke gets no OnDestroy. Clearing the flag first keeps the call
        // from being made twice.
        if (component.m_Awoken) {
            component.m_Awoken = false;
            component.OnDestroy();
        }
    }
    for (std::size_t i = 0; i < object.m_Children.size(); ++i) CallDestroyCallbacks(*object.m_Children[i]);
}

void Lifecycle::Free(Object& object) {
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        // Runs while the object is still in the tree, so callbacks can reach its parent and scene.
        CallDestroyCallbacks(*go);
        std::unique_ptr<GameObject> owned = go->DetachFromOwner();
        LayoutVersion::Changed();
        return;  // freed here, with its components and children
    }
    // The unchecked cast holds because Destroy queues nothing but game objects and components.
    auto& component = static_cast<Component&>(object);
    if (component.m_Live) Leave(component);
    if (component.m_Awoken) {
        component.m_Awoken = false;
        component.OnDestroy();
    }
    auto& list = component.GetGameObject().m_Components;
    // Frees the component, so the reference must not be used after this line.
    std::erase_if(list, [&component](const auto& c) { return c.get() == &component; });
    LayoutVersion::Changed();
}

void Lifecycle::FlushDestroys() {
    while (!m_DestroyQueue.empty()) {
        // Callbacks may call Destroy, which then appends to the other list instead of the one
        // being walked. The outer loop goes on until these are freed too, within the same flush.
        m_Flushing.swap(m_DestroyQueue);
        for (const Ref<Object>& ref : m_Flushing) {
            // Resolved again: a parent freed earlier in this flush took its children along.
            if (Object* object = ref.Get()) Free(*object);
        }
        m_Flushing.clear();
    }
}

// Skips the queue: the object is gone on return, and the caller's reference with it. An entry
// still queued for it resolves to nothing at the flush.
void Lifecycle::DestroyNow(GameObject& object) {
    MarkTree(object);
    Free(object);
}

}  // namespace engine
