#pragma once
#include "engine/core/Ref.h"
#include "engine/fsm/FsmStateAction.h"
#include "engine/render/Sprite.h"

namespace engine {
class ReadContext;
}

namespace Lumo {

// Shows (activate true) or hides a target object, the machine's own by default, then
// finishes. Hiding its own object stops the machine there.
class ActivateGameObject final : public engine::FsmStateAction {
public:
    engine::FsmOwnerDefault gameObject;
    engine::FsmBool activate = true;

    void OnEnter() override;
};

// Enables or disables one component (a collider, a renderer, a machine...), named as
// {"object": path, "component": type}, then finishes.
class EnableComponent final : public engine::FsmStateAction {
public:
    engine::FsmObject component;
    engine::FsmBool enable = true;

    void OnEnter() override;
    // A constant that names an object, not one of its components, is a diagnostic.
    void CheckComponent(engine::ReadContext& ctx);
};

// Shows another sprite on a target object's sprite renderer, else on its UI image (none
// clears it), then finishes.
class SetSprite final : public engine::FsmStateAction {
public:
    engine::FsmOwnerDefault gameObject;
    engine::Ref<engine::Sprite> sprite;

    void OnEnter() override;
};

}  // namespace Lumo
