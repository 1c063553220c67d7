/*
 * Builds a centred row of image objects and swaps two sprites to mark the current page. Build
 * reuses or remakes the dots and lays them out, while ShowPage touches only the old and the new
 * dot; both rely on m_prevPage. A tap travels from the dot's click listener to OnDotClick, which
 * asks the page view to turn.
 */
#include "ui/NBPageIndicator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/events/EventData.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "input/NBEventTriggerListener.h"

namespace Nimbo {

void NBPageIndicator::Build(int count) {
    engine::Sprite* normal = defaultState.Get();
    engine::Sprite* selected = selectedState.Get();
    if (!normal || !selected) return;
    const engine::Vector2 size = normal->GetBoundsSize() * 100.0f;
    m_PageItemWidth = size.x;
    m_PageItemHeight = size.y;
    // Lost dots drop out first, so the count below sees only living ones and RemoveDots can
    // dereference each entry. If one of five is gone, the other four are replaced too.
    std::erase_if(m_dots, [](const engine::Ref<engine::GameObject>& dot) { return !dot || dot->IsDestroying(); });
    if (GetDotCount() != count) {
        RemoveDots();
        for (int i = 0; i < count; ++i) m_dots.emplace_back(&MakeDot());
    }
    const float step = m_PageItemWidth + space;
    for (int i = 0; i < count; ++i) {
        engine::GameObject& dot = *m_dots[static_cast<std::size_t>(i)];
        auto& image = *dot.GetComponent<engine::Image>();
        image.SetSprite(i == m_prevPage ? selected : normal);
        if (material) image.SetMaterial(material);
        auto& rect = static_cast<engine::RectTransform&>(dot.GetTransform());
        rect.SetSizeDelta({m_PageItemWidth, m_PageItemHeight});
        rect.SetLocalScale({1, 1, 1});
        // The row is symmetric about 0: with a width of 20, a space of 10 and three dots, step is
        // 30 and x is -30, 0 and 30.
        rect.SetLocalPosition({step * static_cast<float>(i) - step * static_cast<float>(count - 1) * 0.5f, 0, 0});
    }
}

engine::GameObject& NBPageIndicator::MakeDot() {
    engine::GameObject& dot = engine::GameObject::Create("PageItem", &GetTransform());
    dot.AddComponent<engine::RectTransform>();
    dot.AddComponent<engine::Image>();
    if (interactive) {
        // NOTE: the dot may outlive this component; the handler goes through a reference.
        const engine::Ref<NBPageIndicator> self(this);
        // Passing this as the owner lets RemoveDots and OnDestroy disconnect this component's
        // handler without touching other listeners of the dot.
        NBEventTriggerListener::Get(dot).OnClick.Connect(
            [self](engine::GameObject& clicked, engine::PointerEventData& eventData) {
                if (NBPageIndicator* indicator = self.Get()) indicator->OnDotClick(clicked, eventData);
            },
            this);
    }
    return dot;
}

void NBPageIndicator::RemoveDots() {
    for (const engine::Ref<engine::GameObject>& dot : m_dots) {
        if (auto* listener = dot->GetComponent<NBEventTriggerListener>()) listener->OnClick.DisconnectOwner(this);
        engine::Object::Destroy(dot.Get());
    }
    m_dots.clear();
}

engine::GameObject* NBPageIndicator::GetDot(int index) const {
    if (index < 0 || index >= GetDotCount()) return nullptr;
    return m_dots[static_cast<std::size_t>(index)].Get();
}

void NBPageIndicator::SetDotSprite(int index, engine::Sprite* sprite) {
    engine::GameObject* dot = GetDot(index);
    if (auto* image = dot ? dot->GetComponent<engine::Image>() : nullptr) image->SetSprite(sprite);
}

void NBPageIndicator::ShowPage(int pageIndex) {
    if (pageIndex == m_prevPage) return;
    SetDotSprite(m_prevPage, defaultState.Get());
    SetDotSprite(pageIndex, selectedState.Get());
    // Remembered even when the index has no dot, so a page shown before Build is the one Build
    // marks.
    m_prevPage = pageIndex;
}

void NBPageIndicator::OnDotClick(engine::GameObject& dot, engine::PointerEventData&) {
    INBPage* page = m_IPage.Get();
    if (!page || engine::Input::GetTouchCount() > 1) return;
    const auto found = std::find_if(m_dots.begin(), m_dots.end(), [&dot](const auto& made) { return made.Get() == &dot; });
    // A dot's place in m_dots is its page number. The highlight is not changed here; it moves when
    // ShowPage is called on this indicator.
    if (found != m_dots.end()) page->ShowPage(static_cast<int>(found - m_dots.begin()));
}

void NBPageIndicator::OnDestroy() {
    for (const engine::Ref<engine::GameObject>& dot : m_dots) {
        // Unlike in RemoveDots, which runs after Build has dropped lost dots, a dot may already be
        // gone here.
        engine::GameObject* object = dot.Get();
        if (auto* listener = object ? object->GetComponent<NBEventTriggerListener>() : nullptr) listener->OnClick.DisconnectOwner(this);
    }
}

}  // namespace Nimbo
