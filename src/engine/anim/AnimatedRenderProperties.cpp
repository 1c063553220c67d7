/*
 * Adds colour channels and sprites of render components to the shared property table. Templates
 * produce one finder and one setter per component type, so a property's finder and setter must be
 * instantiated for the same type. Colour properties fill only the float setter and sprite
 * properties only the object setter, which decides the kind of curve that can drive them.
 */
#include "engine/anim/AnimatedProperty.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace engine {
namespace {

template <class C>
Object* FindComponent(GameObject& target) {
    return target.GetComponent<C>();
}

// Returns a reference into the caller's colour, so assigning to the result changes that colour.
// Any number other than 0, 1 or 2 selects alpha.
float& Channel(Color& color, int channel) {
    switch (channel) {
        case 0: return color.r;
        case 1: return color.g;
        case 2: return color.b;
        default: return color.a;
    }
}

template <class C, int Channel_>
void SetColorChannel(Object& object, float value) {
    auto& component = static_cast<C&>(object);
    // The colour is copied, changed in one channel and set again as a whole. Curves for r and a on
    // one component therefore add up, because each starts from the colour the previous one left.
    Color color = component.GetColor();
    Channel(color, Channel_) = value;
    component.SetColor(color);
}

template <class C>
void SetSprite(Object& object, Object* value) {
    // A null value, or an object that is not a Sprite, becomes nullptr in the cast and is passed
    // on as such.
    static_cast<C&>(object).SetSprite(dynamic_cast<Sprite*>(value));
}

template <class C>
void RegisterColor(const std::string& prefix) {
    AnimatedProperties::Register(prefix + ".color.r", {FindComponent<C>, SetColorChannel<C, 0>, nullptr, nullptr});
    AnimatedProperties::Register(prefix + ".color.g", {FindComponent<C>, SetColorChannel<C, 1>, nullptr, nullptr});
    AnimatedProperties::Register(prefix + ".color.b", {FindComponent<C>, SetColorChannel<C, 2>, nullptr, nullptr});
    AnimatedProperties::Register(prefix + ".color.a", {FindComponent<C>, SetColorChannel<C, 3>, nullptr, nullptr});
}

}  // namespace

void AnimatedProperties::RegisterRenderProperties() {
    RegisterColor<SpriteRenderer>("SpriteRenderer");
    RegisterColor<Image>("Image");
    RegisterColor<Text>("Text");
    // The null float setter makes the animator skip a float curve that names this property.
    Register("SpriteRenderer.sprite", {FindComponent<SpriteRenderer>, nullptr, SetSprite<SpriteRenderer>, Sprite::kCategory});
    Register("Image.sprite", {FindComponent<Image>, nullptr, SetSprite<Image>, Sprite::kCategory});
}

}  // namespace engine
