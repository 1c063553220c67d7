/*
 * Moves a content rect inside a viewport in response to drags, the wheel, inertia and normalised
 * positions. Nearly everything rests on two rects in the viewport's local space, which
 * UpdateBounds measures and CalculateOffset compares, so the bounds must be fresh before an offset
 * is asked for. Drag events place the content directly, while LateUpdate springs or glides it when
 * no drag is on, samples the velocity during one, and reports changes last. The velocity is what a
 * drag hands over to the frames after its release.
 */
#include "engine/widgets/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/FastCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/events/EventData.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"

namespace engine {
namespace {

bool Axis(bool horizontal, bool vertical, int axis) { return axis == 0 ? horizontal : vertical; }

}  // namespace

// Callers test the result for null, since the object's own transform need not be a RectTransform.
RectTransform* ScrollRect::GetViewport() const {
    if (RectTransform* viewport = m_Viewport.Get()) return viewport;
    return FastCast<RectTransform*>(&GetTransform());
}

const Camera* ScrollRect::EventCamera() const {
    const Canvas* canvas = Canvas::FindFor(GetGameObject());
    return canvas ? canvas->GetEventCamera() : nullptr;
}

// Measures the content through its world corners, so scale, rotation or rects between it and the
// viewport are accounted for. A rotated content gives the upright box around its corners. Without
// a viewport or content the content bounds are empty.
void ScrollRect::UpdateBounds() {
    const RectTransform* viewport = GetViewport();
    const RectTransform* content = m_Content.Get();
    m_ViewBounds = viewport ? viewport->GetRect() : Rect{};
    if (!viewport || !content) {
        m_ContentBounds = {};
        return;
    }
    Vector3 corners[4];
    content->GetWorldCorners(corners);
    const Matrix4x4 toView = viewport->GetWorldToLocalMatrix();
    float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
    for (const Vector3& c : corners) {
        const Vector3 v = Vector3(toView * Vector4(c, 1));
        minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
    }
    Rect bounds{minX, minY, maxX - minX, maxY - minY};
    // Content smaller than the view behaves as if it filled the view around its pivot.
    const Vector2 pivot = content->GetPivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float viewSize = axis == 0 ? m_ViewBounds.width : m_ViewBounds.height;
        float& size = axis == 0 ? bounds.width : bounds.height;
        float& start = axis == 0 ? bounds.x : bounds.y;
        if (size < viewSize) {
            // The missing size is shared out by the pivot. With a view of 300 and a content of
            // 100, pivot 0.5 moves the start back by 100, while pivot 1 moves it back by 200 and
            // so keeps the right or top edge where it was.
            start -= (viewSize - size) * pivot[axis];
            size = viewSize;
        }
    }
    m_ContentBounds = bounds;
}

// Works from the stored bounds, shifted by delta. With a view from 0 to 100 and a content from -20
// to 180, a delta of 30 puts the content's start at 10, so the offset is -10. UpdateBounds makes
// the content at least as large as the view, so a real gap can open at one end only. The small
// tolerance keeps rounding errors from counting as a gap, and an axis that does not scroll gets 0.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{0, 0};
    if (m_MovementType == MovementType::Unrestricted) return offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!Axis(m_Horizontal, m_Vertical, axis)) continue;
        const float contentMin = (axis == 0 ? m_ContentBounds.xMin() : m_ContentBounds.yMin()) + delta[axis];
        const float contentMax = (axis == 0 ? m_ContentBounds.xMax() : m_ContentBounds.yMax()) + delta[axis];
        const float viewMin = axis == 0 ? m_ViewBounds.xMin() : m_ViewBounds.yMin();
        const float viewMax = axis == 0 ? m_ViewBounds.xMax() : m_ViewBounds.yMax();
        if (contentMin > viewMin + 1e-4f) offset[axis] = viewMin - contentMin;
        else if (contentMax < viewMax - 1e-4f) offset[axis] = viewMax - contentMax;
    }
    return offset;
}

// The result grows ever more slowly and stays below viewSize. In a view of 100, a pull of 100
// gives (1 - 1 / 1.55) * 100, about 35.5. The sign of the pull is kept, and an empty view returns
// 0 before the division.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    const float sign = overStretching < 0 ? -1.0f : 1.0f;
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

float ScrollRect::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    if (deltaTime <= 0) return current;
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // The polynomial stands in for exp(-x). With a smooth time of 0.1 and a step of 0.016, x is
    // 0.32 and decay about 0.726.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Stops a step that would pass the target: going from 0 to 10, an output of 10.5 becomes 10
    // and the velocity is dropped, so the spring does not swing back and forth.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

// An axis that does not scroll keeps its current coordinate, whatever the caller asks for. The
// bounds are measured again after a move, because later offsets are relative to where the content
// is now.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = m_Content.Get();
    if (!content) return;
    const Vector2 current = content->GetAnchoredPosition();
    if (!m_Horizontal) position.x = current.x;
    if (!m_Vertical) position.y = current.y;
    if (position != current) {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

// Drops the glide left from an earlier release, so the velocity sampled during the coming drag
// starts from rest.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    m_Velocity = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsActiveAndEnabled() || !m_Content) return;
    const RectTransform* viewport = GetViewport();
    if (!viewport) return;
    // The cursor and the content position are recorded as a pair, and OnDrag adds the cursor's
    // travel to this start. The cursor is taken in the viewport's space because the content itself
    // moves under the pointer.
    UpdateBounds();
    m_PointerStartLocalCursor = {0, 0};
    RectTransform::ScreenPointToLocalPointInRectangle(*viewport, eventData.position, EventCamera(), m_PointerStartLocalCursor);
    m_ContentStartPosition = m_Content->GetAnchoredPosition();
    m_Dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!m_Dragging || eventData.button != InputButton::Left || !IsActiveAndEnabled() || !m_Content) return;
    const RectTransform* viewport = GetViewport();
    Vector2 localCursor;
    if (!viewport || !RectTransform::ScreenPointToLocalPointInRectangle(*viewport, eventData.position, EventCamera(), localCursor)) {
        return;
    }
    UpdateBounds();
    const Vector2 pointerDelta = localCursor - m_PointerStartLocalCursor;
    // Starting from the recorded position rather than the last one keeps the edge resistance from
    // being applied again on top of itself with each event.
    Vector2 position = m_ContentStartPosition + pointerDelta;
    const Vector2 offset = CalculateOffset(position - m_Content->GetAnchoredPosition());
    // This puts the content exactly on the edge; the elastic step then gives part of the pull
    // back. Pulled 100 past the edge of a view of 100, the offset is -100 and the content ends
    // about 35.5 past it.
    position += offset;
    if (m_MovementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, m_ViewBounds.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, m_ViewBounds.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    // The velocity is kept, and LateUpdate carries it on from here.
    m_Dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !m_Content) return;
    UpdateBounds();
    // Wheel up scrolls the content down, as on a desktop.
    Vector2 delta = eventData.scrollDelta;
    delta.y *= -1;
    // A view that scrolls one way takes the stronger of the two wheel directions, so a sideways
    // wheel still moves a vertical list.
    if (m_Vertical && !m_Horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (m_Horizontal && !m_Vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = m_Content->GetAnchoredPosition() + delta * m_ScrollSensitivity;
    // Only clamped movement is limited here. Elastic content may go past its edge, and LateUpdate
    // springs it back.
    if (m_MovementType == MovementType::Clamped) position += CalculateOffset(position - m_Content->GetAnchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnDisable() {
    m_Dragging = false;
    m_Velocity = {0, 0};
}

void ScrollRect::LateUpdate() {
    RectTransform* content = m_Content.Get();
    if (!content) return;
    UpdateBounds();
    const float deltaTime = Time::GetUnscaledDeltaTime();
    // Taken before this frame's move, so each axis below chooses between spring and glide by where
    // the content stands now.
    const Vector2 offset = CalculateOffset({0, 0});
    if (!m_Dragging && deltaTime > 0 && (offset != Vector2(0, 0) || m_Velocity != Vector2(0, 0))) {
        Vector2 position = content->GetAnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (m_MovementType == MovementType::Elastic && offset[axis] != 0) {
                float speed = m_Velocity[axis];
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, m_Elasticity, deltaTime);
                if (std::abs(speed) < 1) speed = 0;
                m_Velocity[axis] = speed;
            } else if (m_Inertia) {
                // Raising the rate to the elapsed time makes the slowdown independent of the frame
                // rate: at 0.135, a velocity of 1000 is 135 after one second, however many frames
                // that took. Below 1 unit per second it is cut to 0, since the decay alone would
                // not end.
                m_Velocity[axis] *= std::pow(m_DecelerationRate, deltaTime);
                if (std::abs(m_Velocity[axis]) < 1) m_Velocity[axis] = 0;
                position[axis] += m_Velocity[axis] * deltaTime;
            } else {
                m_Velocity[axis] = 0;
            }
        }
        if (m_MovementType == MovementType::Clamped) {
            const Vector2 clampOffset = CalculateOffset(position - content->GetAnchoredPosition());
            position += clampOffset;
        }
        SetContentAnchoredPosition(position);
    }
    if (m_Dragging && m_Inertia && deltaTime > 0) {
        // m_PrevPosition still holds the position from the last LateUpdate, so this must run
        // before it is stored below.
        const Vector2 newVelocity = (content->GetAnchoredPosition() - m_PrevPosition) / deltaTime;
        // Blends towards the newest speed to even out jerky pointer events. A frame of 0.02 s
        // takes 20 percent of the difference, and from 0.1 s on the whole of it.
        m_Velocity += (newVelocity - m_Velocity) * std::min(1.0f, deltaTime * 10);
    }
    if (m_ViewBounds != m_PrevViewBounds || m_ContentBounds != m_PrevContentBounds ||
        content->GetAnchoredPosition() != m_PrevPosition) {
        // The previous values are stored after the call, so a move that a listener makes through
        // SetNormalizedPosition is not reported again in the next frame.
        m_OnValueChanged.Invoke(GetNormalizedPosition());
        m_PrevViewBounds = m_ViewBounds;
        m_PrevContentBounds = m_ContentBounds;
        m_PrevPosition = content->GetAnchoredPosition();
    }
}

float ScrollRect::GetHorizontalNormalizedPosition() const {
    // The content may have moved since the last LateUpdate, so the bounds are measured anew even
    // in this const getter.
    const_cast<ScrollRect*>(this)->UpdateBounds();
    const float hidden = m_ContentBounds.width - m_ViewBounds.width;
    if (hidden <= 0) return m_ViewBounds.xMin() > m_ContentBounds.xMin() ? 1.0f : 0.0f;
    // With a view from 0 to 100 and a content from -50 to 250, 200 units are hidden and 50 of them
    // lie to the left, which gives 0.25.
    return (m_ViewBounds.xMin() - m_ContentBounds.xMin()) / hidden;
}

float ScrollRect::GetVerticalNormalizedPosition() const {
    const_cast<ScrollRect*>(this)->UpdateBounds();
    const float hidden = m_ContentBounds.height - m_ViewBounds.height;
    if (hidden <= 0) return m_ViewBounds.yMin() > m_ContentBounds.yMin() ? 1.0f : 0.0f;
    return (m_ViewBounds.yMin() - m_ContentBounds.yMin()) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* content = m_Content.Get();
    if (!content) return;
    UpdateBounds();
    const float contentSize = axis == 0 ? m_ContentBounds.width : m_ContentBounds.height;
    const float viewSize = axis == 0 ? m_ViewBounds.width : m_ViewBounds.height;
    const float viewMin = axis == 0 ? m_ViewBounds.xMin() : m_ViewBounds.yMin();
    const float contentMin = axis == 0 ? m_ContentBounds.xMin() : m_ContentBounds.yMin();
    const float hidden = contentSize - viewSize;
    // The getters' formula turned round: with 200 units hidden and the view starting at 0, a value
    // of 0.5 wants the content to start at -100. The value is not limited to 0 to 1.
    const float wantedMin = viewMin - value * hidden;
    Vector2 anchored = content->GetAnchoredPosition();
    const float change = wantedMin - contentMin;
    if (std::abs(change) < 0.01f) return;
    // The viewport's local units equal the content's parent units when the content sits
    // directly in the viewport (the usual layout).
    anchored[axis] += change;
    content->SetAnchoredPosition(anchored);
    // A glide still running would carry the content away from the position just set.
    m_Velocity[axis] = 0;
    UpdateBounds();
}

}  // namespace engine
