/*
 * Boots a scene whose content holds extreme numbers and runs three frames of it. Two animators
 * cross huge numbers of cycles per frame, one tween loops endlessly with a tiny duration, and one
 * particle system asks for two billion particles. The test then checks that the work done stayed
 * within the engine's own limits and that the resulting values are still sensible.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "support/Harness.h"
#include "support/TempFolder.h"
#include "support/TickCounter.h"

namespace {

using testing_support::TickCounter;

// The bounded-work test: content values that used to make a frame run for hours (one
// turn per loop crossed) or allocate without end finish their frame, and the game goes on.
TEST(HostileValuesTest, EveryHostileValueFinishesItsFrame) {
    // The scene names this component by its type string, so it must be registered before the
    // harness boots.
    engine::TypeRegistry::Get().Component<TickCounter>("TickCounter");
    testing_support::TempFolder content("escape-content");
    content.Write("ProjectSettings.json", R"({"identifier": "com.test.hostile", "scenes": ["Main"]})");
    content.Write("Animations/Tick.anim", R"({"length": 1, "events": [{"time": 0.5, "function": "Tick"}]})");
    content.Write("Animations/Flicker.anim", R"({"length": 1e-12, "events": [{"time": 0, "function": "Tick"}]})");
    // Two ways to the same load: here a 1 s clip runs at speed 1e12, and the Short controller
    // plays a clip only 1e-12 s long at normal speed.
    content.Write("Animations/Fast.controller", R"({"states": [{"name": "Spin", "clip": "Animations/Tick", "speed": 1e12, "loop": true}]})");
    content.Write("Animations/Short.controller", R"({"states": [{"name": "Flicker", "clip": "Animations/Flicker", "loop": true}]})");
    content.Write("Scenes/Main.json", R"({"objects": [
        {"name": "Fast", "components": [{"type": "Animator", "controller": "Animations/Fast"}, {"type": "TickCounter"}]},
        {"name": "Short", "components": [{"type": "Animator", "controller": "Animations/Short"}, {"type": "TickCounter"}]},
        {"name": "Box", "components": [{"type": "FsmComponent", "fsm": {"states": [{"name": "Pulse", "actions": [
            {"type": "TweenTransform", "gameObject": "Box", "to": [1, 0, 0], "duration": 1e-30, "loops": -1, "loopType": "Yoyo"}]}]}}]},
        {"name": "Sparks", "components": [{"type": "ParticleSystem", "maxParticles": 2000000000, "emissionRate": 1e12}]}]})");
    testing_support::Harness harness({.content = content.Path(), .boot = false});
    harness.Logs().Expect("ParticleSystem on 'Sparks': maxParticles 2000000000 is more than the 10000 a system keeps");
    ASSERT_TRUE(harness.Boot());
    harness.Step(3);

    // Each of the three frames may send events for at most kMaxCyclesPerUpdate cycles, with 2 to
    // spare for the partly covered ones at either end.
    const int bound = 3 * (engine::Animator::kMaxCyclesPerUpdate + 2);
    for (const char* name : {"Fast", "Short"}) {
        const int ticks = harness.Find(name)->GetComponent<TickCounter>()->ticks;
        EXPECT_GT(ticks, 3) << name << ": every frame crosses cycles";
        EXPECT_LE(ticks, bound) << name;
    }
    // A yoyo tween runs between 0 and 1, so x may stop anywhere in that range; a NaN would fail
    // both comparisons.
    const float x = harness.Find("Box")->GetTransform().GetLocalPosition().x;
    EXPECT_TRUE(x >= 0 && x <= 1) << x;
    // An emission rate of 1e12 fills the system at once, so the count sits exactly at the cap.
    EXPECT_EQ(harness.Find("Sparks")->GetComponent<engine::ParticleSystem>()->GetParticleCount(),
              static_cast<std::size_t>(engine::ParticleSystem::kMaxParticles));
}

}  // namespace
