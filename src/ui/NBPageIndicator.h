#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "ui/INBPage.h"

namespace engine {
class GameObject;
class PointerEventData;
}  // namespace engine

namespace Nimbo {

// A row of dots, one per page, centred on its own object: the current page's dot shows
// `selectedState`, the others `defaultState`. When `interactive`, tapping a dot asks the
// page view (iPage) to show that dot's page.
// It does not follow the view by itself: the view tells it which page to highlight.
// There is one set of dots per page count: building for the count it has keeps its dots,
// building for another count replaces them.
class NBPageIndicator : public engine::Component {
public:
    // Makes `count` dots named "PageItem", each 100 x the size of defaultState's bounds,
    // `space` apart; nothing without both sprites.
    void Build(int count);
    int GetDotCount() const { return static_cast<int>(m_dots.size()); }
    engine::GameObject* GetDot(int index) const;
    // Highlights the dot of pageIndex instead of the previous one.
    void ShowPage(int pageIndex);

    void SetIPage(INBPage* page) { m_IPage = engine::Ref<INBPage>(page); }
    INBPage* GetIPage() const { return m_IPage.Get(); }
    int GetHighlightedPage() const { return m_prevPage; }
    float GetPageItemWidth() const { return m_PageItemWidth; }
    float GetPageItemHeight() const { return m_PageItemHeight; }

    void OnDestroy() override;

    engine::Ref<engine::Sprite> defaultState;
    engine::Ref<engine::Sprite> selectedState;
    bool interactive = true;
    float space = 0;
    // The dots' material; empty: the default UI material.
    std::shared_ptr<engine::Material> material;

private:
    engine::GameObject& MakeDot();
    void RemoveDots();
    void OnDotClick(engine::GameObject& dot, engine::PointerEventData& eventData);
    void SetDotSprite(int index, engine::Sprite* sprite);

    std::vector<engine::Ref<engine::GameObject>> m_dots;

    float m_PageItemWidth = 0;
    float m_PageItemHeight = 0;
    int m_prevPage = 0;
    engine::Ref<INBPage> m_IPage;
};

}  // namespace Nimbo
