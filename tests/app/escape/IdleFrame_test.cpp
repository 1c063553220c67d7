#include <gtest/gtest.h>

#include <cstdint>

#include "DemoGameFixture.h"
#include "engine/render/RenderSystem.h"
#include "engine/widgets/LayoutRebuilder.h"
#include "framework/LMEvent.h"
#include "framework/NBEventManager.h"

namespace {

// A frame of the resting Hall changes nothing, so it lays nothing out and sorts nothing:
// the layout pass and the draw list's sort are kept for frames where something moved.
class IdleFrameTest : public demo_test::DemoGameTest {
protected:
    IdleFrameTest() {
        Start("Hall");
        ReadDialog();
        harness->StepSeconds(2);  // every machine in its resting state
    }
    struct Counts {
        std::uint64_t rebuilds;
        std::uint64_t resorts;
        std::uint64_t moved;
    };
    static Counts Now() {
        const engine::DrawList& list = engine::RenderSystem::Current()->GetDrawList();
        return {engine::LayoutRebuilder::GetRebuildCount(), list.GetResortCount(), list.GetMovedItemCount()};
    }
};

TEST_F(IdleFrameTest, RebuildsNoLayoutAndSortsNothing) {
    const Counts before = Now();
    harness->Step(10);
    const Counts after = Now();
    EXPECT_EQ(after.rebuilds, before.rebuilds) << "layout passes in ten idle frames";
    EXPECT_EQ(after.resorts, before.resorts) << "frames sorted again";
    EXPECT_EQ(after.moved, before.moved);
    EXPECT_GT(engine::RenderSystem::Current()->GetDrawList().GetItems().size(), 20u) << "the Hall is drawn";
}

TEST_F(IdleFrameTest, AnItemInTheBagLaysTheBagOutAgainOnceAndThenRests) {
    const Counts before = Now();
    Nimbo::NBEventManager::SP().ExecuteEvent(Lumo::LMEvent::BagAddItem, {1003});
    harness->StepSeconds(1);
    const Counts changed = Now();
    EXPECT_GT(changed.rebuilds, before.rebuilds) << "the bag's new cell is laid out";
    EXPECT_TRUE(Shows("bag:1003"));
    harness->Step(10);
    EXPECT_EQ(Now().rebuilds, changed.rebuilds) << "and then it rests";
    EXPECT_EQ(Now().resorts, changed.resorts);
}

}  // namespace
