#include "engine/anim/AnimatedProperty.h"

#include <map>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

std::map<std::string, AnimatedProperty, std::less<>>& Registry() {
    static std::map<std::string, AnimatedProperty, std::less<>> properties;
    return properties;
}

Object* FindTransform(GameObject& target) { return &target.GetTransform(); }
Object* FindSelf(GameObject& target) { return &target; }

template <int Axis>
void SetLocalPosition(Object& object, float value) {
    auto& t = static_cast<Transform&>(object);
    Vector3 v = t.GetLocalPosition();
    v[Axis] = value;
    t.SetLocalPosition(v);
}

template <int Axis>
void SetLocalScale(Object& object, float value) {
    auto& t = static_cast<Transform&>(object);
    Vector3 v = t.GetLocalScale();
    v[Axis] = value;
    t.SetLocalScale(v);
}

template <int Axis>
void SetLocalEuler(Object& object, float value) {
    auto& t = static_cast<Transform&>(object);
    Vector3 v = t.GetLocalEulerAngles();
    v[Axis] = value;
    t.SetLocalEulerAngles(v);
}

void SetActive(Object& object, float value) {
    auto& go = static_cast<GameObject&>(object);
    const bool active = value > 0.5f;
    if (go.IsActiveSelf() != active) go.SetActive(active);
}

}  // namespace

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
