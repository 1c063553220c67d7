// Per-frame work of the page view and the vignette: a full frame while a finger drags a
// page view back and forth (over the same frames without a finger), the page view easing
// toward its page (against easing a rect by hand), and a render step of a camera whose
// vignette follows a moving point, its material updated every frame (against one whose
// vignette stays). Every ratio comes from one run.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventSystemModule.h"
#include "engine/events/StandaloneInputModule.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/GraphicRaycaster.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/WidgetsModule.h"
#include "support/AgainstBaseline.h"
#include "support/AllocationCounter.h"
#include "support/RatiosAfterRun.h"
#include "ui/NBPageView.h"
#include "ui/NBVignetteComponent.h"

namespace {

engine::RectTransform& MakeRect(const char* name, engine::Transform& parent, engine::Vector2 anchor, engine::Vector2 pivot,
                                engine::Vector2 size, engine::Vector2 position) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// A 540 x 960 touch screen with an overlay canvas holding a horizontal page view of eight
// 400 x 300 pages centred on the screen.
struct PageWorld {
    engine::HeadlessBackend backend;
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::RenderSystem> render;
    std::unique_ptr<engine::EventSystemModule> events;
    std::unique_ptr<engine::WidgetsModule> widgets;
    Nimbo::NBPageView* view = nullptr;

    PageWorld() {
        runtime = std::make_unique<engine::Runtime>(engine::RuntimeSettings{}, backend);
        render = std::make_unique<engine::RenderSystem>(*runtime);
        events = std::make_unique<engine::EventSystemModule>(*runtime);
        widgets = std::make_unique<engine::WidgetsModule>(render.get());
        engine::GameObject::Create("EventSystem").AddComponent<engine::StandaloneInputModule>();
        engine::GameObject& canvasObject = engine::GameObject::Create("Canvas");
        canvasObject.AddComponent<engine::Canvas>();
        canvasObject.AddComponent<engine::GraphicRaycaster>();
        engine::RectTransform& viewRect = MakeRect("View", canvasObject.GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 300}, {0, 0});
        viewRect.GetGameObject().AddComponent<engine::Image>();
        view = &viewRect.GetGameObject().AddComponent<Nimbo::NBPageView>();
        engine::RectTransform& content = MakeRect("Content", viewRect, {0, 0.5f}, {0, 0.5f}, {3200, 300}, {0, 0});
        for (int i = 0; i < 8; ++i) {
            MakeRect("Page", content, {0, 0.5f}, {0, 0.5f}, {400, 300}, {400.0f * static_cast<float>(i), 0})
                .GetGameObject()
                .AddComponent<engine::Image>();
        }
        view->SetContent(&content);
        view->SetVertical(false);
        runtime->RunFrames(3);
    }
    ~PageWorld() {
        widgets.reset();
        events.reset();
        render.reset();
        runtime.reset();
    }
};

void BM_FrameWhileDraggingAPageView(benchmark::State& state) {
    PageWorld world;
    world.backend.TouchDown(0, {400, 480});
    world.runtime->RunFrames(1);
    float x = 400;
    for (int i = 0; i < 20; ++i) {  // past the drag threshold, and the buffers grown
        x += i % 10 < 5 ? -6.0f : 6.0f;
        world.backend.TouchMove(0, {x, 480});
        world.runtime->RunFrames(1);
    }
    std::size_t allocations = 0, frames = 0;
    for (auto _ : state) {
        x += frames % 10 < 5 ? -6.0f : 6.0f;
        world.backend.TouchMove(0, {x, 480});
        bench_support::AllocationScope scope;
        world.runtime->Frame();
        allocations += scope.Count();
        ++frames;
    }
    state.counters["dragging"] = world.view->IsPageDragging() ? 1 : 0;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}

// The same frames without a finger.
void BM_PageViewIdleFrame(benchmark::State& state) {
    PageWorld world;
    bench_support::AllocationsPerIteration allocations(state);
    for (auto _ : state) allocations.Measure([&] { world.runtime->Frame(); });
}

// Against easing a rect of the same canvas by hand toward the same point.
void BM_PageViewEasingToAPage(benchmark::State& state) {
    PageWorld world;
    engine::RectTransform& bare =
        MakeRect("Bare", engine::GameObject::Find("Canvas")->GetTransform(), {0, 0.5f}, {0, 0.5f}, {3200, 300}, {0, 0});
    bench_support::AllocationsPerIteration allocations(state);
    bench_support::AgainstBaseline timing(state, "frame", 1);
    int page = 0;
    for (auto _ : state) {
        if (!world.view->IsSettling()) {
            page = (page + 1) % 8;
            world.view->GotoPage(page, true);
        }
        timing.Step([&] { allocations.Measure([&] { world.view->LateUpdate(); }); });
        timing.Baseline([&] {
            const engine::Vector2 position = bare.GetAnchoredPosition();
            const engine::Vector2 end(-400.0f * static_cast<float>(page), 0);
            bare.SetAnchoredPosition(position + (end - position) * world.view->pageDamp);
        });
    }
}

struct VignetteWorld {
    engine::HeadlessBackend backend;
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::RenderSystem> render;
    Nimbo::ImageEffect::NBVignetteComponent* vignette = nullptr;

    VignetteWorld() {
        runtime = std::make_unique<engine::Runtime>(engine::RuntimeSettings{}, backend);
        render = std::make_unique<engine::RenderSystem>(*runtime);
        engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject.GetTransform().SetLocalPosition({0, 0, -10});
        cameraObject.AddComponent<engine::Camera>();
        vignette = &cameraObject.AddComponent<Nimbo::ImageEffect::NBVignetteComponent>();
        runtime->RunFrames(3);
    }
    ~VignetteWorld() {
        render.reset();
        runtime.reset();
    }
};

// Against a render step of the same camera whose vignette stays where it is.
void BM_RenderStepWithAMovingVignette(benchmark::State& state) {
    VignetteWorld world;
    bench_support::AllocationsPerIteration allocations(state);
    bench_support::AgainstBaseline timing(state, "frame", 1);
    std::size_t frames = 0;
    for (auto _ : state) {
        timing.Step([&] {
            allocations.Measure([&] {
                world.vignette->SetCenterPos({0.001f * static_cast<float>(frames++ % 1000), 0});
                world.render->RunFrameStep();
            });
        });
        timing.Baseline([&] { world.render->RunFrameStep(); });
    }
}

}  // namespace

BENCHMARK(BM_FrameWhileDraggingAPageView);
BENCHMARK(BM_PageViewIdleFrame);
BENCHMARK(BM_PageViewEasingToAPage)->UseManualTime();
BENCHMARK(BM_RenderStepWithAMovingVignette)->UseManualTime();

// The dragged page view over the same frames without a finger.
ESCAPE_BENCHMARK_MAIN_WITH_RATIOS({"BM_FrameWhileDraggingAPageView", "BM_PageViewIdleFrame"})
