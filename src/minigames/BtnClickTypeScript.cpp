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
    engine::SpriteRenderer* renderer = spriterenderer.Get();
    switch (type) {
        case Type::Color:
            if (renderer) renderer->SetColor(color);
            break;
        case Type::Sprite:
            if (renderer) renderer->SetSpriteRef(sprite);
            break;
        case Type::Size:
            GetTransform().SetLocalScale(defaultSize * size);
            break;
        case Type::Animation:
            if (engine::Animator* player = anim.Get()) player->Play(animName, 0, 0);
            break;
    }
}

void BtnClickTypeScript::OnPointerUp(engine::PointerEventData&) {
    if (cType != ClickType::Button) return;
    engine::SpriteRenderer* renderer = spriterenderer.Get();
    switch (type) {
        case Type::Color:
            if (renderer) renderer->SetColor(defaultColor);
            break;
        case Type::Sprite:
            if (renderer) renderer->SetSpriteRef(defaultSprite);
            break;
        case Type::Size:
            GetTransform().SetLocalScale(defaultSize);
            break;
        case Type::Animation:
            break;
    }
}

void BtnClickTypeScript::SetToolge(bool on) {
    isToggle = on;
    engine::SpriteRenderer* renderer = spriterenderer.Get();
    switch (type) {
        case Type::Size:
            GetTransform().SetLocalScale(on ? engine::Vector3{size, size, size} : engine::Vector3{1, 1, 1});
            break;
        case Type::Sprite:
            if (renderer) renderer->SetSpriteRef(on ? sprite : defaultSprite);
            break;
        case Type::Color:
            if (renderer) renderer->SetColor(on ? color : defaultColor);
            break;
        case Type::Animation:
            break;
    }
}

}  // namespace Qiro
