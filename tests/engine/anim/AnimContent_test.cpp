/*
 * Loads clips, controllers and particle systems from content files and checks them in a running
 * scene. The fixture writes the files, Make adds the scene and builds a harness that is not yet
 * booted, and each test boots it and steps it. One test follows an event from a state machine
 * through an animator to moved objects and a delivered message. A table of faulty files checks
 * that each is reported by file and place while the rest is kept, and a last test follows a
 * particle system through its whole life.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Resources.h"
#include "engine/fsm/FsmComponent.h"
#include "engine/serial/TypeRegistry.h"
#include "support/Harness.h"
#include "support/TempFolder.h"

using engine::Animator;

namespace {

// A key is [time, value], or has two tangents after these. Zero tangents make the leaf's scale
// ease from 1 to 0, passing 0.5 at half time. The constant curve does not blend: the leaf stays
// active until 0.9 s and is then switched off. An empty path means the animator's own object.
constexpr const char* kOpenClip = R"(// the door slides open
{"length": 1.0,
 "curves": [{"path": "", "property": "localPosition.x", "keys": [[0, 0], [1, 2]]},
            {"path": "Leaf", "property": "localScale.y", "keys": [[0, 1, 0, 0], [1, 0, 0, 0]]},
            {"path": "Leaf", "property": "active", "keys": [[0, 1], [0.9, 0]], "constant": true}],
 "events": [{"time": 1.0, "function": "DoorOpened", "int": 3}]})";

// The default state has no clip, so nothing moves until Open is played.
constexpr const char* kController = R"({"layers": [{"name": "Base Layer", "defaultState": "Closed", "states": [
    {"name": "Closed", "clip": null},
    {"name": "Open", "clip": "Animations/DoorOpen", "speed": 1, "loop": false}]}]})";

// Counts the DoorOpened messages.
class OpenedCounter : public engine::Component {
public:
    // Static, so the counts can be read without finding the component that the scene loader
    // created. They outlive a test, which is why the fixture sets the count back to 0.
    static inline int s_Count = 0;
    static inline int s_Argument = 0;
    bool ReceiveMessage(std::string_view message, const engine::MessageValue& value) override {
        if (message != "DoorOpened") return false;
        ++s_Count;
        if (const int* i = std::get_if<int>(&value)) s_Argument = *i;
        return true;
    }
};

class AnimContentTest : public ::testing::Test {
protected:
    AnimContentTest() {
        // Must come before a harness boots, because the scenes refer to the component by this
        // string.
        engine::TypeRegistry::Get().Component<OpenedCounter>("OpenedCounter");
        OpenedCounter::s_Count = 0;
        content.Write("ProjectSettings.json", R"({"identifier": "com.test.engine", "scenes": ["Main"]})");
        content.Write("Animations/DoorOpen.anim", kOpenClip);
        content.Write("Animations/Door.controller", kController);
    }
    // Takes the scene's objects as JSON text separated by commas; an empty string gives an empty
    // scene. The harness is left unbooted so that the caller decides when loading starts and can
    // check its outcome.
    testing_support::Harness& Make(const std::string& objects) {
        content.Write("Scenes/Main.json", "{\"objects\": [" + objects + "]}");
        harness = std::make_unique<testing_support::Harness>(testing_support::HarnessOptions{.content = content.Path(), .boot = false});
        return *harness;
    }

    // Declared before the harness, so it is destroyed after it and the files exist for as long as
    // the harness does.
    testing_support::TempFolder content;
    std::unique_ptr<testing_support::Harness> harness;
};

TEST_F(AnimContentTest, ClipsAndControllersLoadFromContentAndAMachinePlaysThem) {
    // The animator starts disabled, so only the state machine's PlayAnimatorState action can set
    // the door moving. The Leaf child is there because the clip's curves address it by that path.
    Make(R"({"name": "Door", "components": [
               {"type": "Animator", "enabled": false, "controller": "Animations/Door"},
               {"type": "OpenedCounter"},
               {"type": "FsmComponent", "fsm": {"events": ["Open"], "states": [
                   {"name": "Closed", "transitions": [{"event": "Open", "to": "Opening"}]},
                   {"name": "Opening", "actions": [{"type": "PlayAnimatorState", "stateName": "Open"}]}]}}],
             "children": [{"name": "Leaf"}]})");
    ASSERT_TRUE(harness->Boot());
    harness->Step();
    engine::GameObject* door = harness->Find("Door");
    auto* animator = door->GetComponent<Animator>();
    ASSERT_NE(animator->GetController(), nullptr);
    ASSERT_EQ(animator->GetClips().size(), 1u);
    EXPECT_FLOAT_EQ(animator->GetClips()[0]->GetLength(), 1.0f);

    // The transition exists only in the Closed state, so the machine must be in it when the event
    // is sent.
    engine::FsmComponent::Find(*door)->SendEvent("Open");
    EXPECT_TRUE(animator->IsEnabled()) << "the action enables a disabled animator";
    harness->StepSeconds(0.5f);
    // Halfway from 0 to 2 in a 1 s clip. The tolerance of 0.05 leaves room for where the frames
    // fall.
    EXPECT_NEAR(door->GetTransform().GetLocalPosition().x, 1.0f, 0.05f);
    engine::GameObject* leaf = door->GetTransform().Find("Leaf") ? &door->GetTransform().Find("Leaf")->GetGameObject() : nullptr;
    ASSERT_NE(leaf, nullptr);
    EXPECT_NEAR(leaf->GetTransform().GetLocalScale().y, 0.5f, 0.05f);
    // 1.1 s have now been played, past the switch at 0.9 s and past the end at 1 s. The clip does
    // not loop, so x rests at exactly 2 and the event at the end has been sent once.
    harness->StepSeconds(0.6f);
    EXPECT_FALSE(leaf->IsActiveSelf());
    EXPECT_EQ(door->GetTransform().GetLocalPosition().x, 2.0f);
    EXPECT_EQ(OpenedCounter::s_Count, 1);
    EXPECT_EQ(OpenedCounter::s_Argument, 3);
}

// One faulty file and the report it must cause. The expected text may be just a part of the
// message, as in "an event is".
struct BadFile {
    const char* what;
    const char* file;
    const char* text;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its output
// instead of the raw bytes of the struct.
void PrintTo(const BadFile& c, std::ostream* out) { *out << c.what; }

// WithParamInterface adds the parameter to a fixture that already derives from Test; TestWithParam
// would bring in a second Test base.
class AnimBadContent : public AnimContentTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(AnimBadContent, IsADiagnosticNamingTheFileAndThePlace) {
    const BadFile& c = GetParam();
    content.Write(c.file, c.text);
    Make("");
    ASSERT_TRUE(harness->Boot());
    harness->Logs().Expect(c.expected);
    // Registered for every case although only one refers to this clip, so an expected message may
    // also stay away. That is why the count at the end checks that the case's own report really
    // came.
    harness->Logs().Expect("Resources: nothing found at 'Animations/Nothing'");  // the missing clip's own report
    const bool controller = std::string(c.file).ends_with(".controller");
    // Resources are loaded by path without extension: "Animations/Bad.anim" becomes
    // "Animations/Bad", and the type asked for tells clip from controller.
    const std::string path = std::string(c.file).substr(0, std::string(c.file).rfind('.'));
    if (controller) {
        EXPECT_NE(engine::Resources::Load<engine::AnimatorController>(path), nullptr) << "what can be read is kept";
    } else {
        EXPECT_NE(engine::Resources::Load<engine::AnimationClip>(path), nullptr);
    }
    EXPECT_GE(harness->Logs().Count(c.expected), 1);
}

// The range cases hold numbers that are valid JSON but do not fit their target: 1e300 fits a
// double but not a float, and 1e10 is more than a 32-bit int can hold.
INSTANTIATE_TEST_SUITE_P(
    Anim, AnimBadContent,
    ::testing::Values(
        BadFile{"unknown property", "Animations/Bad.anim", R"({"curves": [{"property": "colour.r", "keys": [[0, 1]]}]})",
                "Animations/Bad.anim: curves[0]: unknown animated property 'colour.r'"},
        BadFile{"bad key", "Animations/Bad.anim", R"({"curves": [{"property": "localPosition.x", "keys": [[0]]}]})",
                "Animations/Bad.anim: curves[0]: a key is [time, value]"},
        BadFile{"bad event", "Animations/Bad.anim", R"({"events": [{"time": "soon", "function": "F"}]})", "Animations/Bad.anim: events[0]: an event is"},
        BadFile{"unknown key", "Animations/Bad.anim", R"({"curvez": []})", "Animations/Bad.anim: unknown key \"curvez\""},
        BadFile{"key beyond a float", "Animations/Bad.anim", R"({"curves": [{"property": "localPosition.x", "keys": [[0, 1e300]]}]})",
                "Animations/Bad.anim: curves[0]: a key is [time, value]"},
        BadFile{"length beyond a float", "Animations/Bad.anim", R"({"length": 1e300})", "Animations/Bad.anim: \"length\" is a number of seconds"},
        BadFile{"event argument beyond an int", "Animations/Bad.anim", R"({"events": [{"time": 0, "function": "F", "int": 1e10}]})",
                "Animations/Bad.anim: events[0].int: expected a whole number from"},
        BadFile{"missing clip", "Animations/Bad.controller", R"({"states": [{"name": "A", "clip": "Animations/Nothing"}]})",
                "Animations/Bad.controller: states[0].clip: the resource 'Animations/Nothing' could not be loaded"},
        BadFile{"unknown default state", "Animations/Bad.controller", R"({"layers": [{"states": [{"name": "A"}], "defaultState": "B"}]})",
                "Animations/Bad.controller: layers[0].defaultState: the default state \"B\" is not a state of the layer"}));

TEST_F(AnimContentTest, AParticleSystemFromContentEmitsAtItsRateAndStops) {
    // With a spread angle of 0 the particles fly straight up, and no loop with a duration of 2
    // means emission ends after 2 s.
    Make(R"({"name": "Sparks", "components": [{"type": "ParticleSystem", "emissionRate": 10, "burstCount": 5,
             "startLifetime": 1, "startSpeed": 2, "maxParticles": 50, "loop": false, "duration": 2, "spreadAngle": 0}]})");
    ASSERT_TRUE(harness->Boot());
    auto* sparks = harness->Find("Sparks")->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(sparks, nullptr);
    harness->StepSeconds(0.5f);
    EXPECT_TRUE(sparks->IsPlaying());
    EXPECT_NEAR(static_cast<double>(sparks->GetParticleCount()), 10.0, 1.0) << "5 at once and 5 over half a second";
    const engine::Particle& first = sparks->GetParticles().front();
    EXPECT_NEAR(first.position.y, 2.0f * first.age, 1e-3f) << "straight up at the start speed";
    // At 1.5 s the burst of 5 has outlived its 1 s of life. What remains are those emitted in the
    // last second, about 10.
    harness->StepSeconds(1.0f);
    EXPECT_NEAR(static_cast<double>(sparks->GetParticleCount()), 10.0, 1.0) << "one second of life at ten a second";
    // 3.1 s in all: emission ended at 2 s, so the last particle was gone by about 3 s.
    harness->StepSeconds(1.6f);
    EXPECT_EQ(sparks->GetParticleCount(), 0u);
    EXPECT_FALSE(sparks->IsPlaying()) << "a system that does not loop ends with its last particle";
    sparks->Play();
    harness->Step();
    EXPECT_TRUE(sparks->IsEmitting());
    // Passing true also removes the living particles; the system is therefore not alive at once,
    // without a further step.
    sparks->Stop(true);
    EXPECT_FALSE(sparks->IsAlive());
}

}  // namespace
