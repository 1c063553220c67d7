#pragma once
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Object;

// What a clip's curve can drive, by property name ("localPosition.x", "active", ...):
// where to find the animated object on the target scene object and how to set one value
// of it. Modules register the properties of their components; the animator looks them up
// when it binds a clip.
struct AnimatedProperty {
    // The object animated on the target: one of its components, or the object itself;
    // nullptr when the target has nothing to animate.
    Object* (*find)(GameObject& target) = nullptr;
    // Float curves: sets the value.
    void (*setFloat)(Object& animated, float value) = nullptr;
    // Object curves (sprite swaps): sets the object, which may be nullptr.
    void (*setObject)(Object& animated, Object* value) = nullptr;
    // Object curves: the resource category their keys are loaded from ("sprite").
    const char* objectCategory = nullptr;
};

class AnimatedProperties {
public:
    static void Register(std::string name, AnimatedProperty property);
    static const AnimatedProperty* Find(std::string_view name);
    // Transform (localPosition, localEulerAngles, localScale with .x .y .z) and "active".
    static void RegisterCoreProperties();
    // "SpriteRenderer.color.r" (g, b, a), "SpriteRenderer.sprite", "Image.color.r" (g, b,
    // a), "Image.sprite" and "Text.color.r" (g, b, a).
    static void RegisterRenderProperties();
};

}  // namespace engine
