#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/LayoutVersion.h"
#include "engine/core/Math.h"

namespace engine {

// Placement of a scene object relative to its parent, and the ordered list of its
// children (which its GameObject owns). Every GameObject has exactly one Transform, its
// first component; a RectTransform may take its place.
class Transform : public Component {
public:
    Transform* GetParent() const;
    // Reparents the object. With worldPositionStays the world placement is kept and the
    // local values change; otherwise the local values are kept. nullptr makes it a root
    // of its scene.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& GetRoot();

    int GetChildCount() const;
    Transform* GetChild(int index) const;
    // Finds a descendant by a path of names separated by '/', e.g. "Panel/Button".
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Vector3 GetLocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(Vector3 position) {
        if (position == m_LocalPosition) return;
        if (m_TracksLayout) LayoutVersion::Changed();
        m_LocalPosition = position;
        MarkWorldChanged();
    }
    Quaternion GetLocalRotation() const { return m_LocalRotation; }
    void SetLocalRotation(Quaternion rotation) { SetPlacement(m_LocalRotation, glm::normalize(rotation)); }
    Vector3 GetLocalEulerAngles() const { return EulerFromQuaternion(m_LocalRotation); }
    void SetLocalEulerAngles(Vector3 degrees) { SetPlacement(m_LocalRotation, QuaternionFromEuler(degrees)); }
    Vector3 GetLocalScale() const { return m_LocalScale; }
    void SetLocalScale(Vector3 scale) { SetPlacement(m_LocalScale, scale); }

    Vector3 GetPosition() const;
    void SetPosition(Vector3 world);
    Quaternion GetRotation() const;
    void SetRotation(Quaternion world);
    Vector3 GetEulerAngles() const { return EulerFromQuaternion(GetRotation()); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(QuaternionFromEuler(degrees)); }
    // World scale, ignoring any skew that rotated parents with uneven scale produce.
    Vector3 GetLossyScale() const;

    Matrix4x4 GetLocalMatrix() const;
    Matrix4x4 GetLocalToWorldMatrix() const;
    Matrix4x4 GetWorldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const;
    Vector3 InverseTransformDirection(Vector3 world) const;

    void Translate(Vector3 delta) { SetLocalPosition(m_LocalPosition + delta); }
    // Rotates about the local axes by Euler angles in degrees.
    void Rotate(Vector3 degrees) { SetLocalRotation(m_LocalRotation * QuaternionFromEuler(degrees)); }

    // For transforms whose position a layout pass reads (a child a layout group places):
    // moving one counts as a layout change (LayoutVersion).
    void TrackLayout() { m_TracksLayout = true; }
    bool TracksLayout() const { return m_TracksLayout; }

    // The world matrices of this transform and of everything below it must be made again
    // (its placement or its parent changed).
    void MarkWorldChanged();

protected:
    // Called on this transform after its parent changed, so that derived transforms can
    // refresh what depends on the parent.
    virtual void OnParentChanged() {}

private:
    friend class GameObject;
    // Sets a rotation or a scale, counting a move only when it changes.
    template <class T>
    void SetPlacement(T& field, const T& value) {
        if (field == value) return;
        field = value;
        MarkWorldChanged();
    }

    Vector3 m_LocalPosition{0, 0, 0};
    Quaternion m_LocalRotation{1, 0, 0, 0};
    Vector3 m_LocalScale{1, 1, 1};
    bool m_TracksLayout = false;
    // The world placement as last made: what of it is out of date is in m_Stale. A transform
    // with any of it up to date has ancestors with the same up to date, so marking stops at
    // a transform already marked whole.
    enum StalePart : unsigned char { kStaleWorld = 1, kStaleInverse = 2, kStaleRotation = 4, kStaleScale = 8, kStaleAll = 15 };
    mutable Matrix4x4 m_World{1};
    mutable Matrix4x4 m_WorldInverse{1};
    mutable Quaternion m_WorldRotation{1, 0, 0, 0};
    mutable Vector3 m_WorldScale{1, 1, 1};
    mutable unsigned char m_Stale = kStaleAll;
};

}  // namespace engine
