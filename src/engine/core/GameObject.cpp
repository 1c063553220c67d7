/*
 * Builds and rearranges the tree of scene objects and searches it by name or tag. An object is
 * owned by one list, its parent's children or its scene's roots, and moving it passes the owning
 * pointer from list to list. Whether an object is active in the hierarchy is stored, not computed
 * on demand, so a change of parent or flag has to refresh the subtree. Adding a component or
 * switching an object ends in a Lifecycle sync, which may run component callbacks before the call
 * returns.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cassert>

#include "engine/core/LayoutVersion.h"
#include "engine/core/Log.h"
#include "engine/core/MessageCall.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// Depth first with the object before its children, so a parent wins over a descendant of the same
// name. An inactive object hides its whole subtree.
GameObject* FindByNameBelow(GameObject& object, std::string_view name) {
    if (!object.IsActiveInHierarchy()) return nullptr;
    if (object.GetName() == name) return &object;
    for (const auto& child : object.GetChildren()) {
        if (GameObject* found = FindByNameBelow(*child, name)) return found;
    }
    return nullptr;
}

void CollectByTagBelow(GameObject& object, std::string_view tag, std::vector<GameObject*>& out) {
    if (!object.IsActiveInHierarchy()) return;
    if (object.CompareTag(tag)) out.push_back(&object);
    for (const auto& child : object.GetChildren()) CollectByTagBelow(*child, tag, out);
}

}  // namespace

// The object has no Transform yet; GetTransform may be used only after the creating function has
// attached one.
GameObject::GameObject(std::string name, Scene& scene) : m_Scene(&scene) { SetName(std::move(name)); }

GameObject::~GameObject() = default;

GameObject& GameObject::CreateInScene(std::string name, Scene& scene) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name), scene));
    GameObject& object = *owned;
    scene.m_Roots.push_back(std::move(owned));
    // The object is already in the scene's roots here, so callbacks run by the attachment find it
    // in place. The Transform must come first, because AttachComponent takes the first component
    // for it.
    object.AttachComponent(std::make_unique<Transform>());
    return object;
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
    if (!parent) return CreateInScene(std::move(name), SceneManager::GetActiveScene());
    Scene& scene = parent->GetGameObject().GetScene();
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name), scene));
    GameObject& object = *owned;
    object.m_Parent = &parent->GetGameObject();
    object.m_Parent->m_Children.push_back(std::move(owned));
    // Copied before the Transform is attached, since Sync reads this flag. With the default of
    // true, a Transform made under an inactive parent would be awoken at once.
    object.m_ActiveInHierarchy = object.m_Parent->m_ActiveInHierarchy;
    object.AttachComponent(std::make_unique<Transform>());
    return object;
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component& ref = *component;
    if (auto* transform = dynamic_cast<Transform*>(component.get())) {
        // The cast pointer takes over ownership, so the old holder must let go first or both would
        // free the component. The reference taken above stays good, as the component itself does
        // not move.
        component.release();
        ReplaceTransform(std::unique_ptr<Transform>(transform));
    } else {
        AttachComponent(std::move(component));
    }
    return ref;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    // Set before Sync, which reaches the object through this pointer. On an active object Awake
    // and OnEnable may have run by the time this function returns.
    component->m_GameObject = this;
    Component& ref = *component;
    // The cast is unchecked: it relies on both creating functions attaching a Transform before
    // anything else.
    if (!m_Transform) m_Transform = static_cast<Transform*>(component.get());
    m_Components.push_back(std::move(component));
    Runtime::Current().GetLifecycle().Sync(ref);
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> transform) {
    transform->m_GameObject = this;
    if (m_Transform) {
        // Only the local placement needs copying; the children belong to the GameObject and stay
        // where they are.
        transform->m_LocalPosition = m_Transform->m_LocalPosition;
        transform->m_LocalRotation = m_Transform->m_LocalRotation;
        transform->m_LocalScale = m_Transform->m_LocalScale;
        // NOTE: the old transform is freed at once; Refs to it become empty, which is the
        // point: nobody may hold the replaced transform.
        m_Components.front() = std::move(transform);
    } else {
        m_Components.insert(m_Components.begin(), std::move(transform));
    }
    // The old pointer refers to a freed transform after the replacement above, so it must be
    // renewed before anything calls GetTransform.
    m_Transform = static_cast<Transform*>(m_Components.front().get());
    m_Transform->MarkWorldChanged();
    Runtime::Current().GetLifecycle().Sync(*m_Transform);
}

void GameObject::SetActive(bool active) {
    if (m_ActiveSelf == active) return;
    m_ActiveSelf = active;
    // The flags of the whole subtree are settled before SyncTree, because Sync decides from them
    // which callbacks to run. A child whose own flag is off stays inactive when its parent is
    // switched on.
    RefreshActiveInHierarchy();
    Runtime::Current().GetLifecycle().SyncTree(*this);
}

void GameObject::RefreshActiveInHierarchy() {
    // A parent is computed before its children, which read its result.
    m_ActiveInHierarchy = m_ActiveSelf && (!m_Parent || m_Parent->m_ActiveInHierarchy);
    for (const auto& child : m_Children) child->RefreshActiveInHierarchy();
}

std::vector<std::unique_ptr<GameObject>>& GameObject::OwnerList() const {
    // The answer follows m_Parent, so an object must be detached before its parent pointer
    // changes.
    return m_Parent ? m_Parent->m_Children : m_Scene->m_Roots;
}

// Hands ownership to the caller: letting the returned pointer go frees the object with its
// subtree.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    auto& list = OwnerList();
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    assert(it != list.end());
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    return owned;
}

void GameObject::SetParentObject(GameObject* parent, int siblingIndex) {
    std::unique_ptr<GameObject> owned = DetachFromOwner();
    m_Parent = parent;
    auto& list = OwnerList();
    // The index counts siblings after the object was taken out. Moving A in A, B, C to index 1
    // leaves B, C and gives B, A, C; -1 or 3 appends.
    if (siblingIndex < 0 || siblingIndex > static_cast<int>(list.size())) {
        list.push_back(std::move(owned));
    } else {
        list.insert(list.begin() + siblingIndex, std::move(owned));
    }
    // With no parent the object becomes a root of the scene it is already in, so the scene changes
    // only under a parent from another one.
    if (parent && &parent->GetScene() != m_Scene) MoveToScene(parent->GetScene());
    RefreshActiveInHierarchy();
    LayoutVersion::Changed();
    GetTransform().MarkWorldChanged();
}

void GameObject::MoveToScene(Scene& scene) {
    m_Scene = &scene;
    for (const auto& child : m_Children) child->MoveToScene(scene);
}

bool GameObject::SendMessage(std::string_view message, const MessageValue& value, bool requireReceiver) {
    bool handled = false;
    const MessageRouter router = GetMessageRouter();
    if (m_ActiveInHierarchy && !IsDestroying()) {
        // The index and size are read afresh each round, as a handler may add components and move
        // the array; an added one gets the message too. Handling does not stop the loop.
        for (std::size_t i = 0; i < m_Components.size(); ++i) {
            Component* component = m_Components[i].get();
            if (component->IsDestroying()) continue;
            if (component->ReceiveMessage(message, value) || (router && router(*component, message, value))) handled = true;
        }
    }
    if (!handled && requireReceiver) {
        Log::Error(Str("SendMessage ", message, " has no receiver! (object '", GetName(), "')"));
    }
    return handled;
}

void GameObject::BroadcastMessage(std::string_view message, const MessageValue& value, bool requireReceiver) {
    bool handled = false;
    std::vector<GameObject*> targets;
    targets.push_back(this);
    // The list grows while it is walked, which gives breadth-first order: an object with children
    // A and B, and C under A, yields itself, A, B, C. It is complete before the first message goes
    // out, so objects added by handlers are not reached.
    for (std::size_t i = 0; i < targets.size(); ++i) {
        for (const auto& child : targets[i]->m_Children) targets.push_back(child.get());
    }
    // Passing false keeps single objects from reporting; one error is logged below if nobody in
    // the tree handled the message.
    for (GameObject* target : targets) handled |= target->SendMessage(message, value, false);
    if (!handled && requireReceiver) {
        Log::Error(Str("BroadcastMessage ", message, " has no receiver! (object '", GetName(), "')"));
    }
}

GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    const std::size_t slash = name.find('/');
    SceneManager::ForEachLoadedScene([&](Scene& scene) {
        for (const auto& root : scene.GetRoots()) {
            // Leaves only this scene's callback; later scenes are still visited but change nothing
            // once a match is held.
            if (found) return;
            if (slash == std::string_view::npos) {
                found = FindByNameBelow(*root, name);
            } else if (root->GetName() == name.substr(0, slash) && root->IsActiveInHierarchy()) {
                // For "Menu/Panel/Ok" the root must be named "Menu" and its transform looks up
                // "Panel/Ok". If that fails, the next root is tried.
                Transform* t = root->GetTransform().Find(name.substr(slash + 1));
                if (t && t->GetGameObject().IsActiveInHierarchy()) found = &t->GetGameObject();
            }
        }
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    std::vector<GameObject*> all;
    FindGameObjectsWithTag(tag, all);
    return all.empty() ? nullptr : all.front();
}

// Appends to the caller's list without clearing it, parents before their children.
void GameObject::FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) {
    SceneManager::ForEachLoadedScene([&](Scene& scene) {
        for (const auto& root : scene.GetRoots()) CollectByTagBelow(*root, tag, out);
    });
}

}  // namespace engine
