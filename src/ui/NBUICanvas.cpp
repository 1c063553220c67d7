/*
 * Keeps the panel views under one canvas object in draw order, driven by two bus events. init has
 * to run before the first view is shown, because an add request posted earlier finds no handler
 * here. An add parents the view, re-sorts the list and renumbers the siblings, while a removal
 * only drops the list entry.
 */
#include "ui/NBUICanvas.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/widgets/Canvas.h"
#include "framework/NBEventManager.h"
#include "framework/NBUIEvent.h"
#include "ui/NBUIBaseView.h"

namespace Nimbo {

void NBUICanvas::init() {
    if (engine::Canvas* canvas = Canvas()) canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    NBEventManager& bus = NBEventManager::SP();
    bus.AddEvent(NBUIEvent::UIAddCanvas, [this](const std::string& tag, const NBEventArgs& args) { onAddUICanvas(tag, args); }, this);
    bus.AddEvent(NBUIEvent::UIRemoveCanvas, [this](const std::string& tag, const NBEventArgs& args) { onRemoveCanvas(tag, args); },
                 this);
}

void NBUICanvas::OnDestroy() {
    // The handlers capture this, so they must leave the bus before the component is gone.
    if (NBEventManager::HasInstance()) NBEventManager::SP().RemoveAllEvent(this);
}

engine::Canvas* NBUICanvas::Canvas() {
    if (!m_Canvas) m_Canvas = GetGameObject().GetComponent<engine::Canvas>();
    return m_Canvas.Get();
}

engine::Camera* NBUICanvas::Camera() {
    engine::Canvas* canvas = Canvas();
    return canvas ? canvas->GetWorldCamera() : nullptr;
}

void NBUICanvas::SetCamera(engine::Camera* camera) {
    engine::Canvas* canvas = Canvas();
    if (!canvas || canvas->GetWorldCamera() == camera) return;
    canvas->SetWorldCamera(camera);
    if (engine::SortingLayer::Exists(kSortingLayer) && engine::SortingLayer::GetDefaultName() != kSortingLayer) {
        canvas->SetSortingLayerName(kSortingLayer);
    } else {
        canvas->SetSortingLayerName(std::string(engine::SortingLayer::GetDefaultName()));
        canvas->SetSortingOrder(INT_MAX);
    }
}

void NBUICanvas::onAddUICanvas(const std::string& tag, const NBEventArgs& args) {
    NBUIBaseView* view = nullptr;
    if (!args.Read(tag, view) || !view) return;
    view->GetTransform().SetParent(&GetTransform(), false);
    // Drops dead references along with an earlier entry of this view: the sort below dereferences
    // each element, and a view added twice must be listed once.
    std::erase_if(m_Views, [view](const engine::Ref<NBUIBaseView>& v) { return !v || v.Get() == view; });
    m_Views.emplace_back(view);
    // Stable, so views of equal order stay in the order they were added: with orders 5 and 10
    // listed, a new view of order 5 lands at index 1, after the older 5 and before the 10.
    std::stable_sort(m_Views.begin(), m_Views.end(),
                     [](const engine::Ref<NBUIBaseView>& a, const engine::Ref<NBUIBaseView>& b) { return a->Oder() < b->Oder(); });
    for (std::size_t i = 0; i < m_Views.size(); ++i) m_Views[i]->GetTransform().SetSiblingIndex(static_cast<int>(i));
}

void NBUICanvas::onRemoveCanvas(const std::string& tag, const NBEventArgs& args) {
    NBUIBaseView* view = nullptr;
    if (!args.Read(tag, view) || !view) return;
    std::erase_if(m_Views, [view](const engine::Ref<NBUIBaseView>& v) { return v.Get() == view; });
}

}  // namespace Nimbo
