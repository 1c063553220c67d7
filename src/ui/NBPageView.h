#pragma once
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/events/EventData.h"
#include "engine/events/EventHandlers.h"
#include "engine/events/EventSystem.h"
#include "engine/widgets/ScrollRect.h"
#include "ui/INBPage.h"

namespace engine {
class Graphic;
}

namespace Nimbo {

class NBPageIndicator;

// A scroll view whose content is a row (horizontal) or a column (vertical) of pages, the
// content's children in child order, and whose drags always end on a whole page: a quick
// flick turns one page, a slow drag turns one when the content travelled more than half
// the view, anything else springs back. A flick is measured along the view's axis only,
// from the press to the release: more than kFlickDistance pixels in under kFlickTime, its
// direction that of the whole move (not of the last frame's). "Half the view" is half of
// the view's own rect, whatever viewport the scroll view clips to. While a drag runs the scroll view's own drag,
// inertia and elasticity apply; afterwards the content eases to its page, covering
// `pageDamp` of the remaining distance each frame.
// It does not lay the pages out: their anchored positions come from the scene data, and
// the content position of page i is the negated anchored position of child i.
class NBPageView : public engine::ScrollRect,
                   public INBPage,
                   public engine::IPointerUpHandler,
                   public engine::IPointerExitHandler {
public:
    // A flick moves the pointer more than this many pixels along the view's axis...
    static constexpr float kFlickDistance = 50;
    // ...in less than this many seconds of real time.
    static constexpr double kFlickTime = 0.2;

    // Lays the content out for paging and shows `page` (clamped to the pages there are)
    // at once; builds the indicator's dots when there is one.
    NBPageView& Init(int page);
    // Makes pageIndex current; with anim the content eases there, otherwise it jumps.
    // The current page, or an index without a page, changes nothing and fires nothing.
    void GotoPage(int pageIndex, bool anim);
    void ShowPage(int index) override { GotoPage(index, true); }
    void NextPage();
    void PrevPage();
    bool HasNextPage() const { return m_currentPage < m_totalPage; }
    bool HasPrevPage() const { return m_currentPage > 0; }

    // The index of the last page (the number of pages minus one); -1 without pages.
    int totalPage() const { return m_totalPage; }
    int currentPage() const { return m_currentPage; }
    // A page drag is in progress / the content is easing toward its page.
    bool IsPageDragging() const { return m_drag; }
    bool IsSettling() const { return _enableUpdate; }
    // The content position of the current page.
    engine::Vector2 GetTargetPosition() const { return m_end; }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    // The mouse wheel does not page.
    void OnScroll(engine::PointerEventData& eventData) override;
    void LateUpdate() override;
    void OnApplicationFocus(bool focused) override;

    engine::Ref<NBPageIndicator> pageIndicator;
    float pageDamp = 0.2f;
    bool dragEnableOutSide = true;
    // Initialise at page 0 in the view's first late update.
    bool autoInit = true;
    // The content arrived at a page after moving.
    engine::Signal<> onScrollOver;
    // The current page changed.
    engine::Signal<> onPageChange;

private:
    // Whether the view's own graphic exists and takes the pointer.
    bool TakesPointer() const;
    engine::Vector2 PagePosition(int index) const;
    void EndPageDrag(engine::PointerEventData& eventData);
    // +1 for the next page, -1 for the previous one, 0 to stay, for a drag ending here.
    int DecideTurn(const engine::PointerEventData& eventData) const;

    double m_dragTime = 0;
    bool m_drag = false;
    engine::Vector2 m_end{0, 0};
    int m_totalPage = 0;
    int m_currentPage = 0;
    bool _enableUpdate = false;
    engine::Vector2 m_contentPos{0, 0};
    // NOTE: a copy, reused from drag to drag: the input module's own data may be gone by
    // the time the application loses focus.
    std::optional<engine::PointerEventData> m_dragEventData;
    bool m_isIn = false;
};

}  // namespace Nimbo
