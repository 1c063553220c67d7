/*
 * Gives each object a slot in one process-wide table for as long as it lives. The constructor
 * takes a slot and records its index and generation as the handle; the destructor frees the slot
 * and raises the generation, so Resolve can tell an old handle from the slot's next tenant.
 * Destroy and DontDestroyOnLoad hand the object on, to the current runtime's lifecycle and to the
 * scene manager.
 */
#include "engine/core/Object.h"

#include <cassert>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManagerState.h"

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct ObjectTable {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    std::unordered_map<int, ObjectHandle> byInstanceId;
    int nextInstanceId = 1;
    std::size_t live = 0;
};

// Built on the first call, so objects of static duration find it ready and are destroyed before
// it.
ObjectTable& Table() {
    static ObjectTable table;
    return table;
}

}  // namespace

Object::Object() {
    ObjectTable& table = Table();
    std::uint32_t index;
    if (!table.freeSlots.empty()) {
        index = table.freeSlots.back();
        table.freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(table.slots.size());
        table.slots.emplace_back();
    }
    Slot& slot = table.slots[index];
    slot.object = this;
    m_Handle = {index, slot.generation};
    m_InstanceId = table.nextInstanceId++;
    table.byInstanceId.emplace(m_InstanceId, m_Handle);
    ++table.live;
}

Object::~Object() {
    ObjectTable& table = Table();
    Slot& slot = table.slots[m_Handle.index];
    assert(slot.object == this);
    slot.object = nullptr;
    // An object in slot 3 at generation 1 is freed and the slot moves to 2, so the old handle {3,
    // 1} no longer resolves. On wrap-around 0 is skipped, because a handle of generation 0 counts
    // as empty.
    if (++slot.generation == 0) slot.generation = 1;
    table.freeSlots.push_back(m_Handle.index);
    table.byInstanceId.erase(m_InstanceId);
    --table.live;
}

Object* Object::Resolve(ObjectHandle handle) {
    if (!handle) return nullptr;
    ObjectTable& table = Table();
    if (handle.index >= table.slots.size()) return nullptr;
    const Slot& slot = table.slots[handle.index];
    return slot.generation == handle.generation ? slot.object : nullptr;
}

Object* Object::FindByInstanceID(int instanceId) {
    ObjectTable& table = Table();
    auto it = table.byInstanceId.find(instanceId);
    return it == table.byInstanceId.end() ? nullptr : Resolve(it->second);
}

std::size_t Object::LiveCount() { return Table().live; }

void Object::Destroy(Object* object, float delay) {
    if (object) Runtime::Current().GetLifecycle().Destroy(*object, delay);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (!object) return;
    GameObject* go = dynamic_cast<GameObject*>(object);
    // A component stands for its game object; any other kind of object is left alone.
    if (!go) {
        if (auto* component = dynamic_cast<Component*>(object)) go = &component->GetGameObject();
    }
    if (!go) return;
    if (go->GetParentObject()) {
        Log::Warning(Str("DontDestroyOnLoad only works for root objects; '", go->GetName(), "' is kept with its root"));
        go = &go->GetTransform().GetRoot().GetGameObject();
    }
    SceneManager::MoveToPersistentScene(*go);
}

}  // namespace engine
