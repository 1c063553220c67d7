// Whole frames of the demo's Hall at rest (bench_hall::DemoHall): idle, and with the teacup dragged
// from the bag across the room, its icon under the finger and the room's drop targets
// raycast every frame. Their baselines: the same Hall with its room taken out (camera,
// level, HUD, bag and close-up view left), what the room itself costs a frame; and, in
// the same loop as the idle frame, the frame's draw list emitted by hand: its items put on
// the screen through a matrix one by one, added and sorted, the least a frame can do to
// draw the scene.
#include <benchmark/benchmark.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/render/DrawList.h"
#include "framework/LMEvent.h"
#include "framework/NBEventManager.h"
#include "hall/DemoHall.h"
#include "input/DragManager.h"
#include "support/AgainstBaseline.h"
#include "support/AllocationCounter.h"
#include "support/RatiosAfterRun.h"

namespace {

using bench_hall::DemoHall;

constexpr int kTeacup = 1003;

void MeasureFrames(benchmark::State& state, DemoHall& hall) {
    bench_support::AllocationsPerIteration allocations(state);
    for (auto _ : state) allocations.Measure([&] { hall.Frame(); });
}

void BM_HallIdle(benchmark::State& state) {
    DemoHall hall;
    MeasureFrames(state, hall);
}

void BM_HallWithoutItsRoom(benchmark::State& state) {
    DemoHall hall;
    hall.TakeOutTheRoom();
    MeasureFrames(state, hall);
}

// The idle frame's items, emitted again by hand into a list of their own.
struct DrawListByHand {
    std::vector<engine::DrawItem> items;
    engine::DrawList list;
    engine::Matrix4x4 toScreen{1};

    void Emit() {
        list.Clear();
        for (engine::DrawItem item : items) {
            for (engine::Vector2& corner : item.corners) {
                const engine::Vector4 screen = toScreen * engine::Vector4(corner.x, corner.y, item.depth, 1);
                corner = {screen.x, screen.y};
            }
            list.Add(item);
        }
        list.Sort();
    }
};

void BM_HallIdleAgainstItsDrawListByHand(benchmark::State& state) {
    DemoHall hall;
    DrawListByHand byHand;
    byHand.items = hall.DrawList().GetItems();
    benchmark::DoNotOptimize(byHand.toScreen);  // not known to be the identity
    bench_support::AgainstBaseline timing(state, "frame", 1);
    for (auto _ : state) {
        timing.Step([&] { hall.Frame(); });
        timing.Baseline([&] {
            byHand.Emit();
            benchmark::DoNotOptimize(byHand.list.GetItems().data());
        });
    }
    state.counters["items"] = static_cast<double>(byHand.items.size());
}

// The finger goes round an ellipse over the room (the door, both cabinets, the tile and
// the table) once every four seconds, never letting go.
void BM_HallDraggingAnItem(benchmark::State& state) {
    DemoHall hall;
    Nimbo::NBEventManager::SP().ExecuteEvent(Lumo::LMEvent::BagAddItem, {kTeacup});
    hall.Seconds(0.2f);
    const std::optional<engine::Vector2> found = DemoHall::CellOf(kTeacup);
    if (!found) {
        state.SkipWithError("the bag shows no teacup");
        return;
    }
    const engine::Vector2 cell = *found;
    hall.backend.TouchDown(0, cell);
    hall.Frame();
    for (int step = 1; step <= 8; ++step) {  // sideways past the cell's drag threshold
        hall.backend.TouchMove(0, cell - engine::Vector2(12.0f * static_cast<float>(step), 0));
        hall.Frame();
    }
    if (!Nimbo::DragManager::SP().IsDragging()) {
        state.SkipWithError("the teacup's drag did not start");
        return;
    }
    const engine::Vector2 centre{230, 620};
    int frame = 0;
    auto moveAndFrame = [&] {
        const float angle = static_cast<float>(frame++) * DemoHall::kFrame * 2.0f * 3.14159265f / 4.0f;
        hall.backend.TouchMove(0, centre + engine::Vector2(170.0f * std::cos(angle), 260.0f * std::sin(angle)));
        hall.Frame();
    };
    for (int i = 0; i < 240; ++i) moveAndFrame();  // once round, into the steady state
    bench_support::AllocationsPerIteration allocations(state);
    for (auto _ : state) allocations.Measure(moveAndFrame);
    if (!Nimbo::DragManager::SP().IsDragging()) state.SkipWithError("the drag ended");
}

}  // namespace

BENCHMARK(BM_HallWithoutItsRoom);
BENCHMARK(BM_HallIdle);
BENCHMARK(BM_HallIdleAgainstItsDrawListByHand)->UseManualTime();
BENCHMARK(BM_HallDraggingAnItem);

ESCAPE_BENCHMARK_MAIN_WITH_RATIOS({"BM_HallIdle", "BM_HallWithoutItsRoom"}, {"BM_HallDraggingAnItem", "BM_HallIdle"})
