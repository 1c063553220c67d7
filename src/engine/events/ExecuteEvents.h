#pragma once
#include "engine/core/Component.h"
#include "engine/core/FastCast.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventHandlers.h"

namespace engine {

// Delivery of one event to the handlers of an object. Only enabled components on active
// objects receive events. Handlers may add components, destroy objects or send further
// events while an event is being delivered.
//     ExecuteEvents::ExecuteHierarchy(hit, data, &IPointerDownHandler::OnPointerDown);
namespace ExecuteEvents {

// Whether the object has an enabled handler of type H.
template <class H>
bool CanHandle(const GameObject& object) {
    if (!object.IsActiveInHierarchy() || object.IsDestroying()) return false;
    for (const auto& component : object.GetAllComponents()) {
        if (component->IsActiveAndEnabled() && FastCast<H*>(component.get())) return true;
    }
    return false;
}

// Calls the event on every enabled handler of type H on the object itself; returns
// whether there was one.
template <class H, class D, class HD>
bool Execute(GameObject* target, D& data, void (H::*function)(HD&)) {
    if (!target || !target->IsActiveInHierarchy() || target->IsDestroying()) return false;
    bool handled = false;
    const auto& components = target->GetAllComponents();
    // NOTE: an index loop; a handler may add components to this object.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].get();
        if (!component->IsActiveAndEnabled()) continue;
        if (H* handler = FastCast<H*>(component)) {
            (handler->*function)(data);
            handled = true;
        }
    }
    return handled;
}

// The object itself or its nearest ancestor that has a handler of type H.
template <class H>
GameObject* GetEventHandler(GameObject* root) {
    for (GameObject* object = root; object; object = object->GetParentObject()) {
        if (CanHandle<H>(*object)) return object;
    }
    return nullptr;
}

// Delivers the event to the nearest object from root upwards that handles it; returns
// that object, or nullptr.
template <class H, class D, class HD>
GameObject* ExecuteHierarchy(GameObject* root, D& data, void (H::*function)(HD&)) {
    GameObject* handler = GetEventHandler<H>(root);
    if (handler) Execute(handler, data, function);
    return handler;
}

}  // namespace ExecuteEvents
}  // namespace engine
