#pragma once
#include <string_view>

#include "engine/serial/Json.h"

namespace engine {

class Component;
class GameObject;
class Template;
class Transform;

// Copies a template or a live object tree. The copy's root is named like the original
// with "(Clone)" appended; references inside the copied tree point into the copy, other
// references keep their targets. Components copy the fields they registered.
// Placement: under a parent the copy keeps the original's local placement; without one
// it becomes a root of the active scene at the original's world placement.
GameObject* Instantiate(const Template& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
// Loads the template at `path` and copies it; nullptr (with a diagnostic) when missing.
GameObject* InstantiateTemplate(std::string_view path, Transform* parent = nullptr);
// Copies the component's object and returns the component of the copy in the same place.
Component* InstantiateComponent(const Component& original, Transform* parent = nullptr);

template <class T>
T* Instantiate(const T& component, Transform* parent = nullptr) {
    return static_cast<T*>(InstantiateComponent(component, parent));
}

// The object node of a live tree, as ObjectBuilder reads it.
Json SerializeObjectTree(const GameObject& root);

}  // namespace engine
