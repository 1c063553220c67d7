/*
 * Turns pointer events on a sprite into clicks and a change of look. Start records the renderer's
 * colour and sprite and the object's scale, and ShowLook later swaps between those and the
 * configured look. A push button changes its look on down and up and raises its event on click,
 * while a switch ignores down and up and changes only through SetToolge.
 */
#include "minigames/BtnClickTypeScript.h"

#include "engine/core/GameObject.h"

namespace Qiro {

void BtnClickTypeScript::Start() {
    if (!spriterenderer) spriterenderer = engine::Ref<engine::SpriteRenderer>(GetGameObject().GetComponent<engine::SpriteRenderer>());
    if (engine::SpriteRenderer* renderer = spriterenderer.Get()) {
        defaultColor = renderer->GetColor();
        defaultSprite = renderer->GetSpriteRef();
    }
    defaultSize = GetTransform().GetLocalScale();
    // Runs last, so a subclass finds the defaults already captured.
    OnStart();
}

void BtnClickTypeScript::OnPointerClick(engine::PointerEventData&) {
    if (cType == ClickType::Button) {
        m_OnClick.Invoke();
    } else {
        ClickToggle();
    }
    clickEnd();
}

void BtnClickTypeScript::OnPointerDown(engine::PointerEventData&) {
    if (cType != ClickType::Button) return;
    if (type == Type::Animation) {
        if (engine::Animator* player = anim.Get()) player->Play(animName, 0, 0);
        return;
    }
    // With size 1.2 and a captured scale of 0.5 the pressed scale is 0.6; the release passes the
    // same pair and brings back 0.5.
    ShowLook(true, defaultSize * size, defaultSize);
}

void BtnClickTypeScript::OnPointerUp(engine::PointerEventData&) {
    if (cType == ClickType::Button) ShowLook(false, defaultSize * size, defaultSize);
}

void BtnClickTypeScript::SetToolge(bool on) {
    isToggle = on;
    // NOTE: a switch's scale is absolute, not relative to the captured one.
    ShowLook(on, {size, size, size}, {1, 1, 1});
}

void BtnClickTypeScript::ShowLook(bool on, engine::Vector3 onScale, engine::Vector3 offScale) {
    engine::SpriteRenderer* renderer = spriterenderer.Get();
    switch (type) {
        case Type::Color:
            if (renderer) renderer->SetColor(on ? color : defaultColor);
            break;
        case Type::Sprite:
            if (renderer) renderer->SetSpriteRef(on ? sprite : defaultSprite);
            break;
        case Type::Size:
            GetTransform().SetLocalScale(on ? onScale : offScale);
            break;
        case Type::Animation:
            break;
    }
}

}  // namespace Qiro
