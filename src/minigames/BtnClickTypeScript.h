#pragma once
// BtnClickTypeScript: a clickable sprite of a lock (a room object, not a UI control; it
// needs a collider). Base of every lock button; on its own, a push button whose clicks
// content wires through "m_OnClick".
//
// Content:
//   "cType"   "Button": a push button (clicks raise m_OnClick; pressed it shows its look)
//             or "Toogle": an on/off switch (a click flips "isToggle", which shows its look)
//   "m_type"  the look (the field type; "type" names the component): "Color" (the renderer's colour becomes "color"), "Sprite" ("sprite"),
//             "Size" (the scale times "size"; a switch that is on has the scale "size"),
//             "Animation" ("animName" played on "anim" when pressed)
//   "isToggle" a switch's starting state; "spriterenderer" the renderer (default: its own)
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/ContentEvent.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/events/EventHandlers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Qiro {

class BtnClickTypeScript : public engine::Component,
                           public engine::IPointerClickHandler,
                           public engine::IPointerDownHandler,
                           public engine::IPointerEnterHandler,
                           public engine::IPointerExitHandler,
                           public engine::IPointerUpHandler {
public:
    enum class Type : std::int32_t { Color = 0, Sprite = 1, Size = 2, Animation = 3 };
    enum class ClickType : std::int32_t { Toogle = 0, Button = 1 };

    engine::ContentEvent<> m_OnClick;
    bool isToggle = false;
    Type type = Type::Color;
    ClickType cType = ClickType::Button;
    engine::Color color = engine::Color::White();
    float size = 1;
    engine::Ref<engine::Sprite> sprite;
    engine::Ref<engine::Animator> anim;
    std::string animName;
    engine::Color defaultColor = engine::Color::White();
    engine::Ref<engine::Sprite> defaultSprite;
    engine::Vector3 defaultSize{1, 1, 1};
    engine::Ref<engine::SpriteRenderer> spriterenderer;

    engine::ContentEvent<>& OnClick() { return m_OnClick; }

    // Captures the defaults, then OnStart.
    void Start() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& /*eventData*/) override {}
    void OnPointerExit(engine::PointerEventData& /*eventData*/) override {}
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void ClickToggle() { SetToolge(!isToggle); }
    // Sets the switch and shows it.
    void SetToolge(bool on);

protected:
    virtual void OnStart() {}
    // After every click, in either mode.
    virtual void clickEnd() {}

private:
    // The pressed or switched-on look, or the default one; scales by the caller's rule.
    void ShowLook(bool on, engine::Vector3 onScale, engine::Vector3 offScale);
};

}  // namespace Qiro
