#include "ui/NBPageIndicator.h"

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
    const float step = m_PageItemWidth + space;
    for (int i = 0; i < count; ++i) {
        engine::GameObject& dot = engine::GameObject::Create("PageItem", &GetTransform());
        auto& rect = dot.AddComponent<engine::RectTransform>();
        auto& image = dot.AddComponent<engine::Image>();
        if (interactive) {
            // NOTE: the dot may outlive this component; the handler goes through a reference.
            const engine::Ref<NBPageIndicator> self(this);
            NBEventTriggerListener::Get(dot).OnClick.Connect(
                [self](engine::GameObject& clicked, engine::PointerEventData& eventData) {
                    if (NBPageIndicator* indicator = self.Get()) indicator->OnDotClick(clicked, eventData);
                },
                this);
        }
        image.SetSprite(i == m_prevPage ? selected : normal);
        if (material) image.SetMaterial(material);
        rect.SetSizeDelta({m_PageItemWidth, m_PageItemHeight});
        rect.SetLocalScale({1, 1, 1});
        rect.SetLocalPosition({step * static_cast<float>(i) - step * static_cast<float>(count - 1) * 0.5f, 0, 0});
    }
}

void NBPageIndicator::SetDotSprite(int index, engine::Sprite* sprite) {
    if (index < 0 || index >= GetTransform().GetChildCount()) return;
    if (auto* image = GetTransform().GetChild(index)->GetGameObject().GetComponent<engine::Image>()) image->SetSprite(sprite);
}

void NBPageIndicator::ShowPage(int pageIndex) {
    if (pageIndex == m_prevPage) return;
    SetDotSprite(m_prevPage, defaultState.Get());
    SetDotSprite(pageIndex, selectedState.Get());
    m_prevPage = pageIndex;
}

void NBPageIndicator::OnDotClick(engine::GameObject& dot, engine::PointerEventData&) {
    INBPage* page = m_IPage.Get();
    if (!page || engine::Input::GetTouchCount() > 1) return;
    page->ShowPage(dot.GetTransform().GetSiblingIndex());
}

void NBPageIndicator::OnDestroy() {
    const int count = GetTransform().GetChildCount();
    for (int i = 0; i < count; ++i) {
        if (auto* listener = GetTransform().GetChild(i)->GetGameObject().GetComponent<NBEventTriggerListener>()) {
            listener->OnClick.DisconnectOwner(this);
        }
    }
}

}  // namespace Nimbo
