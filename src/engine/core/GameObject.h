#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FastCast.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// A scene object: a name, a tag, an active flag, components (the first is its Transform)
// and child objects. It owns both its components and its children.
class GameObject final : public Object {
public:
    // Creates an object at the root of the active scene, or under parent when given.
    static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);
    // Creates a root object of the given scene (the content loader builds scenes with it).
    static GameObject& CreateInScene(std::string name, Scene& scene);

    ~GameObject() override;

    Transform& GetTransform() const { return *m_Transform; }
    Scene& GetScene() const { return *m_Scene; }

    const std::string& GetTag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_Tag == tag; }
    int GetLayer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }

    bool IsActiveSelf() const { return m_ActiveSelf; }
    bool IsActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    // Adds a component of type T. A T derived from Transform replaces the current
    // transform, keeping the placement and the children.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        if constexpr (std::is_base_of_v<Transform, T>) {
            ReplaceTransform(std::move(component));
        } else {
            AttachComponent(std::move(component));
        }
        return ref;
    }
    // Adds a component created elsewhere (the content loader creates them by type name).
    Component& AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : m_Components) {
            if (auto* t = FastCast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : m_Components) {
            if (auto* t = FastCast<T*>(c.get())) out.push_back(t);
        }
    }
    // This object first, then its descendants depth first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_ActiveInHierarchy) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : m_Children) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !m_ActiveInHierarchy) return;
        GetComponents(out);
        for (const auto& child : m_Children) child->GetComponentsInChildren(out, includeInactive);
    }
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* go = this; go; go = go->m_Parent) {
            if (!includeInactive && !go->m_ActiveInHierarchy) continue;
            if (T* found = go->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& GetAllComponents() const { return m_Components; }

    // Calls ReceiveMessage on every component of this object, then offers what a component
    // did not take to the messages its type declares (see SetMessageRouter); inactive
    // objects get no messages. With requireReceiver, no receiver is a diagnostic. Returns whether any
    // component handled it.
    bool SendMessage(std::string_view message, const MessageValue& value = {}, bool requireReceiver = true);
    // The same on this object and on all its active descendants.
    void BroadcastMessage(std::string_view message, const MessageValue& value = {}, bool requireReceiver = true);

    // Active objects of all loaded scenes. A name with '/' is a path from a root object.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static void FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);

    GameObject* GetParentObject() const { return m_Parent; }
    const std::vector<std::unique_ptr<GameObject>>& GetChildren() const { return m_Children; }

private:
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend class Lifecycle;

    GameObject(std::string name, Scene& scene);
    void AttachComponent(std::unique_ptr<Component> component);
    void ReplaceTransform(std::unique_ptr<Transform> transform);
    void SetParentObject(GameObject* parent, int siblingIndex = -1);
    std::unique_ptr<GameObject> DetachFromOwner();
    std::vector<std::unique_ptr<GameObject>>& OwnerList() const;
    void RefreshActiveInHierarchy();
    void MoveToScene(Scene& scene);

    std::vector<std::unique_ptr<Component>> m_Components;
    std::vector<std::unique_ptr<GameObject>> m_Children;
    Transform* m_Transform = nullptr;
    GameObject* m_Parent = nullptr;
    Scene* m_Scene = nullptr;
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
};

}  // namespace engine

#include "engine/core/SceneManager.h"

template <class T>
T* engine::GameObject::FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    SceneManager::ForEachLoadedScene([&](Scene& scene) {
        for (const auto& root : scene.GetRoots()) {
            if (!found) found = root->GetComponentInChildren<T>(includeInactive);
        }
    });
    return found;
}
