/*
 * Turns free scrolling into paging by keeping a target content position, m_end, for the current
 * page. Init counts the pages and jumps to one; GotoPage moves the target, tells listeners and the
 * indicator, and leaves an animated move to LateUpdate. A drag starts in OnBeginDrag and ends in
 * EndPageDrag, reached by release or loss of focus, where DecideTurn picks the page. m_drag gives
 * the content to the base class, and otherwise _enableUpdate keeps the easing running until it
 * arrives.
 */
#include "ui/NBPageView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/RectTransform.h"
#include "ui/NBPageIndicator.h"
#include "ui/ScreenWidgetTypes.h"

namespace Nimbo {
namespace {

bool SeveralTouches() { return engine::Input::GetTouchCount() > 1; }

}  // namespace

bool NBPageView::TakesPointer() const {
    const auto* graphic = GetGameObject().GetComponent<engine::Graphic>();
    return graphic && graphic->GetRaycastTarget();
}

engine::Vector2 NBPageView::PagePosition(int index) const {
    const engine::RectTransform* content = GetContent();
    const engine::Transform* page = content ? content->GetChild(index) : nullptr;
    if (!page) return {0, 0};
    if (const auto* rect = dynamic_cast<const engine::RectTransform*>(page)) return rect->GetAnchoredPosition();
    const engine::Vector3 local = page->GetLocalPosition();
    return {local.x, local.y};
}

NBPageView& NBPageView::Init(int page) {
    engine::RectTransform* content = GetContent();
    if (!content) {
        engine::Log::Warning(engine::Str("NBPageView ", DescribeForLog(GetGameObject()), ": no content, so no pages to show"));
        return *this;
    }
    // A view with both directions enabled is treated as a row, here and wherever the axis is
    // chosen below.
    if (GetHorizontal()) {
        content->SetPivot({0, 0.5f});
    } else if (GetVertical()) {
        content->SetPivot({0.5f, 1});
    }
    // The last page's index: three children give 2, none gives -1. The empty case skips
    // std::clamp, whose upper bound must not be below the lower one.
    m_totalPage = content->GetChildCount() - 1;
    m_currentPage = m_totalPage < 0 ? 0 : std::clamp(page, 0, m_totalPage);
    if (m_totalPage >= 0) {
        m_end = -PagePosition(m_currentPage);
        content->SetAnchoredPosition(m_end);
    }
    if (NBPageIndicator* indicator = pageIndicator.Get()) {
        indicator->SetIPage(this);
        indicator->Build(m_totalPage + 1);
        indicator->ShowPage(m_currentPage);
    }
    return *this;
}

void NBPageView::GotoPage(int pageIndex, bool anim) {
    // Cleared before the checks, so even a rejected call takes the content away from a running
    // drag; _enableUpdate, set when the drag began, then eases it back.
    m_drag = false;
    if (pageIndex == m_currentPage) return;
    engine::RectTransform* content = GetContent();
    // Checked against the children present now, while HasNextPage uses the count taken by Init.
    // After pages are added or removed, Init must run again.
    if (!content || pageIndex < 0 || pageIndex >= content->GetChildCount()) {
        engine::Log::Warning(engine::Str("NBPageView ", DescribeForLog(GetGameObject()), ": there is no page ", pageIndex,
                                         " (pages 0 to ", content ? content->GetChildCount() - 1 : -1, ")"));
        return;
    }
    m_currentPage = pageIndex;
    m_end = -PagePosition(pageIndex);
    _enableUpdate = true;
    // Listeners already see the new page and target, and IsSettling is true for them even when the
    // content is about to jump.
    onPageChange.Invoke();
    if (NBPageIndicator* indicator = pageIndicator.Get()) indicator->ShowPage(pageIndex);
    if (!anim) {
        // A jump ends the settling here, so LateUpdate does not fire onScrollOver for it.
        _enableUpdate = false;
        if (engine::RectTransform* moved = GetContent()) moved->SetAnchoredPosition(m_end);
    }
}

void NBPageView::NextPage() {
    if (HasNextPage()) GotoPage(m_currentPage + 1, true);
}

void NBPageView::PrevPage() {
    if (HasPrevPage()) GotoPage(m_currentPage - 1, true);
}

void NBPageView::OnBeginDrag(engine::PointerEventData& eventData) {
    if (SeveralTouches() || !TakesPointer() || eventData.button != engine::InputButton::Left) return;
    m_drag = true;
    _enableUpdate = true;
    m_isIn = true;
    // DecideTurn measures the content's travel from this position and the flick's time from the
    // start of the drag.
    if (const engine::RectTransform* content = GetContent()) m_contentPos = content->GetAnchoredPosition();
    m_dragTime = engine::Time::GetRealtimeSinceStartup();
    ScrollRect::OnBeginDrag(eventData);
}

void NBPageView::OnDrag(engine::PointerEventData& eventData) {
    if (SeveralTouches()) return;
    if (!dragEnableOutSide && !m_isIn) return;
    // Kept so that OnApplicationFocus has an event to end the drag with.
    m_dragEventData = eventData;
    if (TakesPointer()) ScrollRect::OnDrag(eventData);
}

void NBPageView::OnEndDrag(engine::PointerEventData& eventData) { EndPageDrag(eventData); }

// A release can arrive both here and in OnEndDrag; the first call clears m_drag, and the second
// then does nothing.
void NBPageView::OnPointerUp(engine::PointerEventData& eventData) { EndPageDrag(eventData); }

void NBPageView::OnPointerExit(engine::PointerEventData&) { m_isIn = false; }

void NBPageView::OnScroll(engine::PointerEventData&) {}

int NBPageView::DecideTurn(const engine::PointerEventData& eventData) const {
    const bool horizontal = GetHorizontal();
    const int axis = horizontal ? 0 : 1;
    const float moved = eventData.position[axis] - eventData.pressPosition[axis];
    const double elapsed = engine::Time::GetRealtimeSinceStartup() - m_dragTime;
    // In a row, a press at x = 400 released at 320 after 0.1 s gives moved = -80, which is a
    // flick; forward is 80 and the result 1.
    if (std::abs(moved) > kFlickDistance && elapsed < kFlickTime) {
        // Left and up lead to the next page.
        const float forward = horizontal ? -moved : moved;
        if (forward >= 0.5f) return 1;
        if (forward <= -0.5f) return -1;
        return 0;
    }
    const engine::RectTransform* content = GetContent();
    // NOTE: half of the view itself, not of its viewport, which content may make smaller.
    const auto* view = dynamic_cast<const engine::RectTransform*>(&GetTransform());
    if (!content || !view) return 0;
    // In a row 600 wide, half is 300: content going from x = 0 to -320 gives forward = 320 and
    // turns a page, while -250 stays. A column's content moves up, toward positive y, for the next
    // page.
    const float travel = content->GetAnchoredPosition()[axis] - m_contentPos[axis];
    const float half = view->GetRect().size()[axis] * 0.5f;
    const float forward = horizontal ? -travel : travel;
    if (forward > half) return 1;
    if (forward < -half) return -1;
    return 0;
}

void NBPageView::EndPageDrag(engine::PointerEventData& eventData) {
    if (!TakesPointer() || eventData.button != engine::InputButton::Left || !m_drag) return;
    m_drag = false;
    ScrollRect::OnEndDrag(eventData);
    const int turn = DecideTurn(eventData);
    // A turn past the first or last page fails its check and ends in the last branch, which
    // springs back.
    if (turn > 0 && HasNextPage()) {
        GotoPage(m_currentPage + 1, true);
    } else if (turn < 0 && HasPrevPage()) {
        GotoPage(m_currentPage - 1, true);
    } else {
        _enableUpdate = true;  // back to the current page
    }
}

void NBPageView::LateUpdate() {
    // Runs once, even if Init was called by hand before. An owner that opens on another page must
    // clear autoInit first, or this returns to page 0.
    if (autoInit) {
        autoInit = false;
        Init(0);
    }
    if (m_drag) {
        // The base update runs only during a drag, so its inertia and elasticity do not compete
        // with the easing below.
        ScrollRect::LateUpdate();
        return;
    }
    if (!_enableUpdate) return;
    engine::RectTransform* content = GetContent();
    if (!content) return;
    const engine::Vector2 position = content->GetAnchoredPosition();
    const int axis = GetHorizontal() ? 0 : 1;
    // With pageDamp at 0.2 and 100 units to go, successive frames leave 80, 64 and 51.2. Within 1
    // unit on the paging axis the content snaps to the target, which shrinking steps would
    // approach only slowly.
    if (std::abs(position[axis] - m_end[axis]) > 1) {
        content->SetAnchoredPosition(position + (m_end - position) * pageDamp);
    } else {
        content->SetAnchoredPosition(m_end);
        // Cleared before the signal, so a listener that calls GotoPage starts a new move that
        // stays enabled. The signal also fires when a drag springs back to the same page.
        _enableUpdate = false;
        onScrollOver.Invoke();
    }
}

void NBPageView::OnApplicationFocus(bool focused) {
    if (focused) return;
    m_isIn = false;
    // The stored event may come from an earlier drag; EndPageDrag ignores it unless m_drag is set.
    if (m_dragEventData) EndPageDrag(*m_dragEventData);
}

}  // namespace Nimbo
