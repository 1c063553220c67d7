/*
 * Actions that change an object or a component once, on entering, and warn when there is nothing
 * to change. EnableComponent also has a check for read time.
 */
#include "actions/ObjectActions.h"

#include "actions/ActionSupport.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/serial/SerialContext.h"
#include "engine/widgets/Image.h"

namespace Lumo {

void ActivateGameObject::OnEnter() {
    engine::GameObject* target = ResolveTarget(gameObject);
    if (!target) WarnAction(*this, "no object to show or hide");
    else target->SetActive(activate.GetValue());
    // Hiding the machine's own object may already have left this state, hence the test;
    // EnableComponent guards its own Finish() alike.
    if (IsEntered()) Finish();
}

void EnableComponent::OnEnter() {
    if (auto* target = dynamic_cast<engine::Component*>(component.Get())) {
        target->SetEnabled(enable.GetValue());
    } else {
        WarnAction(*this, "no component to enable or disable");
    }
    if (IsEntered()) Finish();
}

void EnableComponent::CheckComponent(engine::ReadContext& ctx) {
    // A reference held in a variable has its value only at run time, where OnEnter warns.
    if (!component.IsConstant()) return;
    ctx.QueueCheck([this]() -> std::vector<std::string> {
        const engine::Object* target = component.Get();
        // A broken reference has been reported already.
        if (!target || dynamic_cast<const engine::Component*>(target)) return {};
        return {"\"component\" names an object; name one of its components with {\"object\": path, \"component\": type}"};
    });
}

void SetSprite::OnEnter() {
    engine::GameObject* target = ResolveTarget(gameObject);
    // The sprite renderer comes first: an object with both gets only that one changed. Without a
    // target both lookups give nullptr, so the warning covers that case too.
    if (auto* renderer = target ? target->GetComponent<engine::SpriteRenderer>() : nullptr) {
        renderer->SetSprite(sprite.Get());
    } else if (auto* image = target ? target->GetComponent<engine::Image>() : nullptr) {
        image->SetSprite(sprite.Get());
    } else {
        WarnAction(*this, "the target has no sprite renderer and no image");
    }
    Finish();
}

}  // namespace Lumo
