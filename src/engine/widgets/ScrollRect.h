#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/events/EventHandlers.h"

namespace engine {

void RegisterWidgetTypes();

class Camera;
class RectTransform;

enum class MovementType { Unrestricted, Elastic, Clamped };

// A scroll view: the content rect moves inside the viewport rect as the pointer drags,
// horizontally, vertically or both. After a release the content keeps moving and slows
// down (inertia); pulled past its edges it stretches with resistance and springs back
// (elastic), or stops at them (clamped). The normalised position is 0 at the left or
// bottom end and 1 at the right or top end.
// Drag handlers and LateUpdate are virtual so that paged views can build on it.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    RectTransform* GetContent() const { return m_Content.Get(); }
    void SetContent(RectTransform* content) { m_Content = content; }
    Ref<RectTransform> GetContentRef() const { return m_Content; }
    void SetContentRef(Ref<RectTransform> content) { m_Content = content; }
    // The viewport; its own RectTransform when none is set.
    RectTransform* GetViewport() const;
    Ref<RectTransform> GetViewportRef() const { return m_Viewport; }
    void SetViewportRef(Ref<RectTransform> viewport) { m_Viewport = viewport; }
    bool GetHorizontal() const { return m_Horizontal; }
    void SetHorizontal(bool horizontal) { m_Horizontal = horizontal; }
    bool GetVertical() const { return m_Vertical; }
    void SetVertical(bool vertical) { m_Vertical = vertical; }
    MovementType GetMovementType() const { return m_MovementType; }
    void SetMovementType(MovementType type) { m_MovementType = type; }
    float GetElasticity() const { return m_Elasticity; }
    void SetElasticity(float seconds) { m_Elasticity = seconds; }
    bool GetInertia() const { return m_Inertia; }
    void SetInertia(bool inertia) { m_Inertia = inertia; }
    // Fraction of the velocity left after one second.
    float GetDecelerationRate() const { return m_DecelerationRate; }
    void SetDecelerationRate(float rate) { m_DecelerationRate = rate; }
    float GetScrollSensitivity() const { return m_ScrollSensitivity; }
    void SetScrollSensitivity(float sensitivity) { m_ScrollSensitivity = sensitivity; }
    Vector2 GetVelocity() const { return m_Velocity; }
    void SetVelocity(Vector2 velocity) { m_Velocity = velocity; }
    bool IsDragging() const { return m_Dragging; }

    Vector2 GetNormalizedPosition() const { return {GetHorizontalNormalizedPosition(), GetVerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 position);
    float GetHorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float GetVerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    void StopMovement() { m_Velocity = {0, 0}; }

    // Called with the normalised position whenever the content moved.
    Signal<Vector2>& OnValueChanged() { return m_OnValueChanged; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;
    void LateUpdate() override;
    void OnDisable() override;

    // Spring to a target with critical damping; velocity is updated in place.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
    // How far content pulled `overStretching` past an edge of a view of `viewSize` moves.
    static float RubberDelta(float overStretching, float viewSize);

protected:
    // Content and view bounds in the viewport's local space.
    void UpdateBounds();
    // The move that would bring the content back inside the view after moving it by delta.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPosition(float value, int axis);
    const Camera* EventCamera() const;

    Rect m_ViewBounds;
    Rect m_ContentBounds;
    Vector2 m_PointerStartLocalCursor{0, 0};
    Vector2 m_ContentStartPosition{0, 0};
    Vector2 m_PrevPosition{0, 0};
    Rect m_PrevViewBounds;
    Rect m_PrevContentBounds;
    Vector2 m_Velocity{0, 0};
    bool m_Dragging = false;

private:
    // Scene references are read straight into their fields.
    friend void RegisterWidgetTypes();
    Signal<Vector2> m_OnValueChanged;
    Ref<RectTransform> m_Content;
    Ref<RectTransform> m_Viewport;
    MovementType m_MovementType = MovementType::Elastic;
    float m_Elasticity = 0.1f;
    float m_DecelerationRate = 0.135f;
    float m_ScrollSensitivity = 1;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    bool m_Inertia = true;
};

}  // namespace engine
