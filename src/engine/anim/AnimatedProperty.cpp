/*
 * Keeps one table, keyed by property name, of the functions that let a curve reach and change an
 * object. Each entry pairs a find function, which gets from a scene object to what is animated on
 * it, with a setter that takes that same object. A caller must therefore hand the setter only what
 * the entry's own find returned, since the setters cast without checking.
 */
#include "engine/anim/AnimatedProperty.h"

#include <map>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// The table is created on first use, so registration does not depend on the order in which static
// objects are initialised. The transparent comparator lets Find search by string_view without
// building a string.
std::map<std::string, AnimatedProperty, std::less<>>& Registry() {
    static std::map<std::string, AnimatedProperty, std::less<>> properties;
    return properties;
}

Object* FindTransform(GameObject& target) { return &target.GetTransform(); }
Object* FindSelf(GameObject& target) { return &target; }

// One axis of a transform vector read and written through its accessors.
template <Vector3 (Transform::*Get)() const, void (Transform::*Set)(Vector3), int Axis>
void SetTransformAxis(Object& object, float value) {
    // The cast is valid only because the entries with this setter are registered with
    // FindTransform.
    auto& t = static_cast<Transform&>(object);
    // The accessors handle whole vectors, so the other two axes are read back and kept: with (1,
    // 2, 3), Axis 1 and value 5, the setter gets (1, 5, 3).
    Vector3 v = (t.*Get)();
    v[Axis] = value;
    (t.*Set)(v);
}

template <int Axis>
constexpr auto SetLocalPosition = SetTransformAxis<&Transform::GetLocalPosition, &Transform::SetLocalPosition, Axis>;
template <int Axis>
constexpr auto SetLocalScale = SetTransformAxis<&Transform::GetLocalScale, &Transform::SetLocalScale, Axis>;
template <int Axis>
constexpr auto SetLocalEuler = SetTransformAxis<&Transform::GetLocalEulerAngles, &Transform::SetLocalEulerAngles, Axis>;

void SetActive(Object& object, float value) {
    auto& go = static_cast<GameObject&>(object);
    // A float curve stands in for a bool here: 0.5 itself still counts as inactive, 0.51 as
    // active. SetActive is called only when the state differs, so a curve evaluated every frame
    // does not repeat the call.
    const bool active = value > 0.5f;
    if (go.IsActiveSelf() != active) go.SetActive(active);
}

}  // namespace

// A name registered twice keeps the later property. It is overwritten in the same map node, so
// pointers handed out by Find stay valid and see the new functions.
void AnimatedProperties::Register(std::string name, AnimatedProperty property) { Registry()[std::move(name)] = property; }

const AnimatedProperty* AnimatedProperties::Find(std::string_view name) {
    auto& registry = Registry();
    auto it = registry.find(name);
    return it == registry.end() ? nullptr : &it->second;
}

void AnimatedProperties::RegisterCoreProperties() {
    Register("localPosition.x", {FindTransform, SetLocalPosition<0>, nullptr});
    Register("localPosition.y", {FindTransform, SetLocalPosition<1>, nullptr});
    Register("localPosition.z", {FindTransform, SetLocalPosition<2>, nullptr});
    Register("localScale.x", {FindTransform, SetLocalScale<0>, nullptr});
    Register("localScale.y", {FindTransform, SetLocalScale<1>, nullptr});
    Register("localScale.z", {FindTransform, SetLocalScale<2>, nullptr});
    Register("localEulerAngles.x", {FindTransform, SetLocalEuler<0>, nullptr});
    Register("localEulerAngles.y", {FindTransform, SetLocalEuler<1>, nullptr});
    Register("localEulerAngles.z", {FindTransform, SetLocalEuler<2>, nullptr});
    Register("active", {FindSelf, SetActive, nullptr});
}

}  // namespace engine
