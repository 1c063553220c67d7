#pragma once
#include <memory>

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
// It does not follow the view by itself: the view tells it which page to highlight, and
// dots made by Build stay (a later Build adds more).
class NBPageIndicator : public engine::Component {
public:
    // Makes `count` dots named "PageItem", each 100 x the size of defaultState's bounds,
    // `space` apart; nothing without both sprites.
    void Build(int count);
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
    void OnDotClick(engine::GameObject& dot, engine::PointerEventData& eventData);
    void SetDotSprite(int index, engine::Sprite* sprite);

    float m_PageItemWidth = 0;
    float m_PageItemHeight = 0;
    int m_prevPage = 0;
    engine::Ref<INBPage> m_IPage;
};

}  // namespace Nimbo
