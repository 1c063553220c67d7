#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/events/EventSystemModule.h"
#include "engine/events/StandaloneInputModule.h"
#include "engine/render/RenderSystem.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/GraphicRaycaster.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/WidgetsModule.h"
#include "support/BareRuntime.h"

namespace widgets_test {

// A 540 x 960 touch screen with the render, event and widget modules, an event system,
// and an overlay canvas of scale 1 (canvas units are pixels; its centre is (270, 480)).
class UiWorld {
public:
    UiWorld() {
        engine::GameObject::Create("EventSystem").AddComponent<engine::StandaloneInputModule>();
        engine::GameObject& canvasObject = engine::GameObject::Create("Canvas");
        canvas = &canvasObject.AddComponent<engine::Canvas>();
        canvasObject.AddComponent<engine::GraphicRaycaster>();
        runtime.Step();
    }

    // A centred image of the given size at an offset from its parent's centre.
    engine::Image& MakeImage(const std::string& name, engine::Vector2 offset, engine::Vector2 size,
                             engine::Transform* parent = nullptr) {
        engine::GameObject& object = engine::GameObject::Create(name, parent ? parent : &canvas->GetTransform());
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(offset);
        return object.AddComponent<engine::Image>();
    }

    void Tap(engine::Vector2 p) {
        runtime.Backend().TouchDown(0, p);
        runtime.Step();
        runtime.Backend().TouchUp(0, p);
        runtime.Step();
    }
    // Press, `steps` moves of one frame each, release at the end.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps) {
        runtime.Backend().TouchDown(0, from);
        runtime.Step();
        for (int i = 1; i <= steps; ++i) {
            runtime.Backend().TouchMove(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            runtime.Step();
        }
        runtime.Backend().TouchUp(0, to);
        runtime.Step();
    }

    testing_support::BareRuntime runtime;
    engine::RenderSystem render{runtime.Runtime()};
    engine::EventSystemModule events{runtime.Runtime()};
    engine::WidgetsModule widgets{&render};
    engine::Canvas* canvas = nullptr;
};

}  // namespace widgets_test
