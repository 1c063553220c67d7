/*
 * Places an object in the hierarchy and converts between local and world space. Local position,
 * rotation and scale are the source; world matrix, inverse, rotation and scale are caches filled
 * on demand by asking the parent, each with its own stale bit. A change marks the whole subtree
 * stale, and the next getter recomputes what it needs. Parent and child links live in the game
 * objects, so hierarchy calls go through them.
 */
#include "engine/core/Transform.h"

#include <cassert>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/LayoutVersion.h"
#include "engine/core/Runtime.h"

namespace engine {

Transform* Transform::GetParent() const {
    GameObject* parent = GetGameObject().GetParentObject();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject& self = GetGameObject();
    if (parent == GetParent()) return;
    // Rejects cycles, which would make the upward walks in GetRoot and IsChildOf endless. Where
    // asserts are compiled out, the call returns with nothing changed.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        assert(false && "a transform cannot become a child of itself or of its descendants");
        return;
    }
    // World values are read while the old parent is still attached; after the switch they could no
    // longer be derived.
    const Vector3 worldPosition = GetPosition();
    const Quaternion worldRotation = GetRotation();
    const Vector3 worldScale = GetLossyScale();
    self.SetParentObject(parent ? &parent->GetGameObject() : nullptr);
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // World scale is the product along the parent chain, so the local one is the quotient:
        // world 6 under a parent of 2 gives 3. An axis where the parent's scale is 0 keeps the
        // world value, avoiding a division by zero.
        const Vector3 parentScale = parent ? parent->GetLossyScale() : Vector3(1);
        m_LocalScale = {parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                        parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                        parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z};
        MarkWorldChanged();
    }
    OnParentChanged();
    Runtime::Current().GetLifecycle().SyncTree(self);
}

Transform& Transform::GetRoot() {
    Transform* t = this;
    while (Transform* p = t->GetParent()) t = p;
    return *t;
}

int Transform::GetChildCount() const { return static_cast<int>(GetGameObject().GetChildren().size()); }

Transform* Transform::GetChild(int index) const {
    const auto& children = GetGameObject().GetChildren();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return &children[static_cast<std::size_t>(index)]->GetTransform();
}

// Consumes one name per pass: "A/B" looks for child A, then for B below it. An empty path returns
// this transform. Among siblings with equal names the first one wins, and there is no backtracking
// if the rest of the path is not found below it.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (const auto& child : current->GetGameObject().GetChildren()) {
            if (child->GetName() == name) {
                next = &child->GetTransform();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

// A transform counts as a child of itself, since the walk starts at this.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->GetParent()) {
        if (t == &ancestor) return true;
    }
    return false;
}

int Transform::GetSiblingIndex() const {
    const GameObject& self = GetGameObject();
    const auto& list = self.OwnerList();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == &self) return static_cast<int>(i);
    }
    return -1;
}

void Transform::SetSiblingIndex(int index) {
    GameObject& self = GetGameObject();
    auto& list = self.OwnerList();
    const int current = GetSiblingIndex();
    const int last = static_cast<int>(list.size()) - 1;
    // Out-of-range indices are clamped to the ends of the list. The target is the final position,
    // counted after removal: moving A to 2 in A, B, C, D leaves B, C, D and then gives B, C, A, D.
    const int target = index < 0 ? 0 : (index > last ? last : index);
    if (current < 0 || current == target) return;
    auto moving = std::move(list[static_cast<std::size_t>(current)]);
    list.erase(list.begin() + current);
    list.insert(list.begin() + target, std::move(moving));
    LayoutVersion::Changed();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(GetGameObject().OwnerList().size()) - 1); }

Matrix4x4 Transform::GetLocalMatrix() const {
    // Multiplied as translation, rotation, scale, so a point is scaled first, then rotated, then
    // moved.
    Matrix4x4 m = glm::translate(Matrix4x4(1), m_LocalPosition);
    m *= glm::mat4_cast(m_LocalRotation);
    return glm::scale(m, m_LocalScale);
}

void Transform::MarkWorldChanged() {
    // Stopping here relies on an invariant: a fully stale transform has only fully stale
    // descendants. It holds because a descendant refreshing a cache first refreshes the same one
    // in its ancestors. A getter that clears a bit without asking the parent would break it.
    if (m_Stale == kStaleAll) return;
    m_Stale = kStaleAll;
    // Before it is attached, a transform has no children yet.
    if (!IsAttached()) return;
    for (const auto& child : GetGameObject().GetChildren()) child->GetTransform().MarkWorldChanged();
}

Matrix4x4 Transform::GetLocalToWorldMatrix() const {
    // Made from the parent's, up to the root, and kept until it or an ancestor moves.
    if (!(m_Stale & kStaleWorld)) return m_World;
    const Transform* parent = GetParent();
    m_World = parent ? parent->GetLocalToWorldMatrix() * GetLocalMatrix() : GetLocalMatrix();
    m_Stale &= ~kStaleWorld;
    return m_World;
}

Matrix4x4 Transform::GetWorldToLocalMatrix() const {
    // The world bit is tested too, as an inverse is only as current as the matrix it came from.
    if (!(m_Stale & (kStaleInverse | kStaleWorld))) return m_WorldInverse;
    m_WorldInverse = glm::inverse(GetLocalToWorldMatrix());
    m_Stale &= ~kStaleInverse;
    return m_WorldInverse;
}

Vector3 Transform::GetPosition() const {
    const Transform* parent = GetParent();
    // The local position is expressed in the parent's space, so the parent's matrix is applied,
    // not this transform's own.
    return parent ? parent->TransformPoint(m_LocalPosition) : m_LocalPosition;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* parent = GetParent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

Quaternion Transform::GetRotation() const {
    if (!(m_Stale & kStaleRotation)) return m_WorldRotation;
    const Transform* parent = GetParent();
    m_WorldRotation = parent ? parent->GetRotation() * m_LocalRotation : m_LocalRotation;
    m_Stale &= ~kStaleRotation;
    return m_WorldRotation;
}

void Transform::SetRotation(Quaternion world) {
    const Transform* parent = GetParent();
    // World rotation is parent * local, so the parent's inverse must be multiplied from the left;
    // quaternion products do not commute.
    SetLocalRotation(parent ? glm::inverse(parent->GetRotation()) * world : world);
}

Vector3 Transform::GetLossyScale() const {
    if (!(m_Stale & kStaleScale)) return m_WorldScale;
    const Transform* parent = GetParent();
    // Multiplied per axis without regard to rotation, so under a rotated parent with uneven scale
    // it only approximates the real matrix.
    m_WorldScale = parent ? parent->GetLossyScale() * m_LocalScale : m_LocalScale;
    m_Stale &= ~kStaleScale;
    return m_WorldScale;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // The fourth component 1 lets the matrix's translation apply.
    return Vector3(GetLocalToWorldMatrix() * Vector4(local, 1));
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    return Vector3(GetWorldToLocalMatrix() * Vector4(world, 1));
}

// Uses rotation alone, so position and scale have no effect on a direction.
Vector3 Transform::TransformDirection(Vector3 local) const { return GetRotation() * local; }

Vector3 Transform::InverseTransformDirection(Vector3 world) const { return glm::inverse(GetRotation()) * world; }

}  // namespace engine
