#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/ContentEvent.h"
#include "engine/events/EventHandlers.h"
#include "engine/sound/AudioClip.h"

namespace engine {
class SpriteRenderer;
}

namespace Nimbo {
void RegisterUITypes();
}

namespace Qiro {

// NBButtonScale for a scene sprite: while pressed its object's scale is the scale it had
// when created plus offsetScale on each axis; a click plays BtnAudio once through the
// audio manager and fires onClick at once. pointDwon and pointUp report the press and
// the release; with isLongPress onLongPress fires in every frame it is held. A sprite
// that is not interactable reacts to nothing and is drawn grey. The sprite needs a 2D
// collider under the main camera's raycaster to be pressed at all.
class QiroScaleSprite : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler {
public:
    float offsetScale = -0.05f;
    engine::Ref<engine::AudioClip> BtnAudio;
    engine::ContentEvent<> onClick;
    engine::ContentEvent<> pointDwon;
    engine::ContentEvent<> pointUp;
    engine::ContentEvent<> onLongPress;

    bool interactable() const { return m_Interactable; }
    // A new value switches the grey look of the sprite; the same value changes nothing.
    void SetInteractable(bool interactable);
    bool isLongPress() const { return m_isLongPress; }
    void SetIsLongPress(bool longPress);
    bool IsDown() const { return m_isDown; }
    engine::Vector3 InitScale() const { return mInitScale; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    friend void Nimbo::RegisterUITypes();
    void LongPressLoop(float dlt);
    void Release();

    engine::Vector3 mInitScale{1, 1, 1};
    engine::Ref<engine::SpriteRenderer> mSp;
    bool m_isLongPress = false;
    bool m_Interactable = true;
    bool m_isDown = false;
};

}  // namespace Qiro
