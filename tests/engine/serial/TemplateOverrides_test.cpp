/*
 * Writes a template and a scene as JSON into a temporary folder, boots the engine on it, and
 * checks what overrides on template instances do to the built objects. The fixture writes the
 * settings and the template; a test then writes its scene, and only after that creates the
 * harness. Tests that expect a diagnostic create the harness unbooted, register the expected text,
 * then boot. Two parameterized suites cover the failures: one feeds bad overrides, the other
 * templates that grow past a bound, and both check that the rest of the scene still loads.
 */
#include <gtest/gtest.h>

#include "ContentTestTypes.h"
#include "engine/fsm/FsmComponent.h"
#include "engine/serial/ObjectBuilder.h"
#include "support/Harness.h"

using content_test::Linker;
using engine::GameObject;

namespace {

// A cabinet: a root with a machine and a Linker, and a door with two Linkers ("hinge"
// and "lock") and a recorder.
constexpr const char* kCabinet = R"({
    "name": "Cabinet",
    "components": [
      {"type": "Linker", "m_Label": "cabinet", "m_Target": "Cabinet/Door"},
      {"type": "FsmComponent", "fsmName": "Lock", "fsm": {
        "variables": [{"name": "code", "type": "int", "value": 0}, {"name": "opens", "type": "gameObject"}],
        "states": [{"name": "Shut"}]}}],
    "children": [{"name": "Door", "components": [
      {"type": "Linker", "m_Label": "hinge"},
      {"type": "Linker", "m_Label": "lock"},
      {"type": "LifecycleRecorder"}]}]})";

// Shared by the plain tests and both parameterized suites. The harness is a local of each test, so
// the content folder, a member here, outlives it.
class TemplateOverridesTest : public ::testing::Test {
protected:
    // The test types are registered first because the template and the scenes name them as
    // component types.
    TemplateOverridesTest() {
        content_test::RegisterTestTypes();
        content.Write("ProjectSettings.json", content_test::Settings(R"(["Level"])"));
        content.Write("Prefabs/Cabinet.json", kCabinet);
    }
    // `instances` is pasted between the brackets of Room's child list, so it is one or more JSON
    // objects separated by commas, without brackets of its own. The objects get paths that begin
    // with "Room/", while Hall stays outside as a target for references.
    void WriteScene(const std::string& instances) {
        content.Write("Scenes/Level.json", R"({"objects": [{"name": "Hall"}, {"name": "Room", "children": [)" + instances + "]}]}");
    }
    // `index` picks among the Linkers of this one object: on the cabinet's door 0 is "hinge" and 1
    // is "lock". `at` throws when there are fewer, so a missing component fails the test instead
    // of reading past the end.
    static Linker& LinkerOf(GameObject& object, std::size_t index = 0) {
        std::vector<Linker*> linkers;
        object.GetComponents(linkers);
        return *linkers.at(index);
    }
    // `path` is relative to `object`, and the child must exist, since the result of Find is
    // dereferenced at once.
    static GameObject& Child(GameObject& object, std::string_view path) { return object.GetTransform().Find(path)->GetGameObject(); }
    static engine::Fsm& Lock(GameObject& object) { return engine::FsmComponent::Find(object, "Lock")->GetFsm(); }

    testing_support::TempFolder content{"escape-content"};
};

// One row of the bad override table. `overrides` is raw JSON for the inside of the "overrides"
// list and may hold several elements, as the "a field twice" row does.
struct BadOverrideCase {
    const char* what;
    const char* overrides;
    const char* place;       // the file and the object path the diagnostic names
    // Matched as a part of the logged line, together with `place`, so neither has to be the full
    // text.
    const char* diagnostic;
};

class BadOverrideTest : public TemplateOverridesTest, public ::testing::WithParamInterface<BadOverrideCase> {};

}  // namespace

TEST_F(TemplateOverridesTest, ThreeInstancesOfOneTemplateTakeTheirOwnNamesFieldsAndVariables) {
    // Left has no overrides and serves as the control. Middle covers references and "where"; Right
    // covers the choice made without "where", the enabled flag and a transform. Switch points into
    // the instances from outside.
    WriteScene(R"(
        {"template": "Prefabs/Cabinet", "name": "Left"},
        {"template": "Prefabs/Cabinet", "name": "Middle", "overrides": [
          {"component": "Linker", "m_Count": 2, "m_Target": "Hall"},
          {"object": "Door", "component": "Linker", "where": {"m_Label": "lock"}, "m_Count": 7, "m_Others": ["Room/Left", "."]},
          {"object": ".", "component": "FsmComponent", "where": {"fsmName": "Lock"}, "variables": {"code": 1234, "opens": "Room/Left/Door"}}]},
        {"template": "Prefabs/Cabinet", "name": "Right", "transform": {"localPosition": [3, 0, 0]}, "overrides": [
          {"object": "Door", "component": "Linker", "m_Label": "oak"},
          {"object": "Door", "component": "LifecycleRecorder", "enabled": false},
          {"component": "FsmComponent", "variables": {"code": 99}}]},
        {"name": "Switch", "components": [{"type": "Linker", "m_Target": "Room/Right/Door",
                                           "m_Recorder": {"object": "Room/Middle/Door", "component": "LifecycleRecorder"}}]})");
    testing_support::Harness harness({.content = content.Path()});
    GameObject& left = *harness.Find("Room/Left");
    GameObject& middle = *harness.Find("Room/Middle");
    GameObject& right = *harness.Find("Room/Right");

    // The untouched instance is the template as written; its inner references are its own.
    EXPECT_EQ(LinkerOf(left).m_Count, 0);
    // The template writes this target as "Cabinet/Door", yet the instance is named Left, so the
    // template's own root name must still lead to this instance's door.
    EXPECT_EQ(LinkerOf(left).m_Target.Get(), &Child(left, "Door"));
    EXPECT_EQ(Lock(left).GetVariables().FindInt("code")->GetInt(), 0);

    // References from an instance into the scene around it, and to itself with ".".
    EXPECT_EQ(LinkerOf(middle).m_Count, 2);
    // The override replaces the template's "Cabinet/Door" with an object outside the instance.
    EXPECT_EQ(LinkerOf(middle).m_Target.Get(), harness.Find("Hall"));
    EXPECT_EQ(LinkerOf(Child(middle, "Door"), 0).m_Count, 0) << "\"where\" chose the second Linker";
    Linker& lock = LinkerOf(Child(middle, "Door"), 1);
    EXPECT_EQ(lock.m_Count, 7);
    ASSERT_EQ(lock.m_Others.size(), 2u);
    EXPECT_EQ(lock.m_Others[0].Get(), &left);
    // "." stands for the object that holds the overridden component, here Middle's door and not
    // Middle itself.
    EXPECT_EQ(lock.m_Others[1].Get(), &Child(middle, "Door"));
    EXPECT_EQ(Lock(middle).GetVariables().FindInt("code")->GetInt(), 1234);
    // An object variable of a machine takes a scene path just as a Linker field does, even into a
    // sibling instance.
    EXPECT_EQ(Lock(middle).GetVariables().FindGameObject("opens")->GetGameObject(), &Child(left, "Door"));

    // Without "where" the first component of the type is changed.
    EXPECT_EQ(LinkerOf(Child(right, "Door"), 0).m_Label, "oak");
    // The second Linker keeps its template label, so the override did not spread to the other
    // components of its type.
    EXPECT_EQ(LinkerOf(Child(right, "Door"), 1).m_Label, "lock");
    EXPECT_FALSE(Child(right, "Door").GetComponent<testing_support::LifecycleRecorder>()->IsEnabled());
    EXPECT_EQ(Lock(right).GetVariables().FindInt("code")->GetInt(), 99);
    // The transform is a key of the instance node, beside "overrides" and not inside it.
    EXPECT_FLOAT_EQ(right.GetTransform().GetLocalPosition().x, 3.0f);

    // References from the scene into the instances.
    Linker& switcher = LinkerOf(*harness.Find("Room/Switch"));
    // Paths from the scene use the instance's name: "Room/Right/Door", not the template's
    // "Cabinet".
    EXPECT_EQ(switcher.m_Target.Get(), &Child(right, "Door"));
    EXPECT_EQ(switcher.m_Recorder.Get(), Child(middle, "Door").GetComponent<testing_support::LifecycleRecorder>());
}

TEST_P(BadOverrideTest, IsReportedWithTheFileAndTheObjectPathAndTheOtherOverridesApply) {
    const BadOverrideCase& c = GetParam();
    // A good override follows the bad text in the same list. Its m_Count of 5 is checked at the
    // end and shows that a refused element does not stop the ones after it.
    WriteScene(std::string(R"({"template": "Prefabs/Cabinet", "name": "Box", "overrides": [)") + c.overrides +
               R"(, {"component": "Linker", "m_Count": 5}]})");
    testing_support::Harness harness({.content = content.Path(), .boot = false});
    // The expectation has to be in place before Boot, because loading the scene is what logs the
    // diagnostic.
    harness.Logs().Expect(c.place);
    ASSERT_TRUE(harness.Boot()) << c.what;
    int named = 0;
    for (const std::string& line : harness.Logs().Diagnostics()) {
        // The condition adds 1 for a line that holds both texts and 0 otherwise, so a place and a
        // message from two different lines do not count as a match.
        named += line.find(c.place) != std::string::npos && line.find(c.diagnostic) != std::string::npos;
    }
    // Exactly one: 0 means the fault went unreported or was put at another place, 2 that it was
    // reported twice.
    EXPECT_EQ(named, 1) << c.what << ": want one diagnostic with '" << c.place << "' and '" << c.diagnostic << "'";
    EXPECT_EQ(LinkerOf(*harness.Find("Room/Box")).m_Count, 5) << c.what;
}

// The place gets more exact as more of the override makes sense. With a missing object, an unknown
// type, a bad "where" key or an element that is no object, it is Room, the parent of the instance.
// Otherwise it is the object inside the instance with the component, and the field where one is at
// fault.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadOverrideTest,
    ::testing::Values(
        BadOverrideCase{"no such object", R"({"object": "Lid", "component": "Linker", "m_Count": 1})", "Scenes/Level.json: Room:",
                        "the template has no object 'Lid' to override"},
        BadOverrideCase{"unknown type", R"({"object": "Door", "component": "Lever"})", "Scenes/Level.json: Room:",
                        "unknown component type 'Lever' in an override"},
        BadOverrideCase{"no such component", R"({"object": "Door", "component": "FsmComponent", "variables": {}})",
                        "Scenes/Level.json: Room/Box/Door: FsmComponent", "has no FsmComponent"},
        BadOverrideCase{"nothing matches where", R"({"object": "Door", "component": "Linker", "where": {"m_Label": "latch"}})",
                        "Scenes/Level.json: Room/Box/Door: Linker", "has no Linker with {\"m_Label\":\"latch\"}"},
        BadOverrideCase{"where names no field", R"({"object": "Door", "component": "Linker", "where": {"label": "lock"}})",
                        "Scenes/Level.json: Room:", "\"where\" names 'label', which is not a field of Linker"},
        BadOverrideCase{"unknown field", R"({"object": "Door", "component": "Linker", "m_Nope": 1})",
                        "Scenes/Level.json: Room/Box/Door: Linker.m_Nope", "unknown field of Linker"},
        BadOverrideCase{"broken reference", R"({"object": "Door", "component": "Linker", "m_Target": "Room/Nothing"})",
                        "Scenes/Level.json: Room/Box/Door: Linker.m_Target", "broken reference: no object at 'Room/Nothing'"},
        BadOverrideCase{"a field twice", R"({"component": "Linker", "m_Others": ["Hall"]}, {"component": "Linker", "m_Others": ["Room"]})",
                        "Scenes/Level.json: Room/Box: Linker.m_Others", "the field is overridden twice; the second is left out"},
        BadOverrideCase{"unknown variable", R"({"component": "FsmComponent", "variables": {"cod": 1}})",
                        "Scenes/Level.json: Room/Box: FsmComponent.variables", "the machine has no variable 'cod'"},
        BadOverrideCase{"variable of another type", R"({"component": "FsmComponent", "variables": {"code": "1234"}})",
                        "Scenes/Level.json: Room/Box: FsmComponent.variables", "expected a whole number"},
        BadOverrideCase{"not an object", R"(3)", "Scenes/Level.json: Room:", "an override is an object with the \"component\""}),
    [](const ::testing::TestParamInfo<BadOverrideCase>& testCase) {
        std::string name = testCase.param.what;
        // Test names may hold only letters, digits and underscores, so "no such object" becomes
        // "no_such_object". The cast is needed because isalnum is undefined for negative char
        // values.
        for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

// Plain has no "template" key, so even an empty override list is reported, and the boot still
// succeeds.
TEST_F(TemplateOverridesTest, OverridesOnANodeThatIsNotAnInstanceAreAnUnknownKey) {
    WriteScene(R"({"name": "Plain", "overrides": []})");
    testing_support::Harness harness({.content = content.Path(), .boot = false});
    harness.Logs().Expect("Scenes/Level.json: Room/Plain: unknown key \"overrides\"");
    EXPECT_TRUE(harness.Boot());
}

namespace {

// `children` owns its text because one of the rows is built at run time by PlainChildren.
struct RunawayCase {
    const char* what;
    std::string children;  // of the template Prefabs/Loop, which may include itself
    const char* diagnostic;
};

// Gives a whole JSON array, brackets included. The comma goes before each element but the first,
// so 0 gives "[]" and 2 gives two Leaf objects with one comma between them.
std::string PlainChildren(int count) {
    std::string children = "[";
    for (int i = 0; i < count; ++i) children += std::string(i ? "," : "") + R"({"name": "Leaf"})";
    return children + "]";
}

class RunawayTemplateTest : public TemplateOverridesTest, public ::testing::WithParamInterface<RunawayCase> {};

}  // namespace

// A template that includes itself stops at a bound, with one diagnostic at the instance
// in the scene, and the rest of the scene loads.
TEST_P(RunawayTemplateTest, StopsOnceAtTheBoundWithOneDiagnostic) {
    const RunawayCase& c = GetParam();
    // Loop.json has to exist before the boot, when the instance in the scene asks for it.
    content.Write("Prefabs/Loop.json", std::string(R"({"name": "Loop", "children": )") + c.children + "}");
    WriteScene(R"({"template": "Prefabs/Loop", "name": "Runaway"}, {"name": "After"})");
    testing_support::Harness harness({.content = content.Path(), .boot = false});
    harness.Logs().Expect("Scenes/Level.json: Room: the instance of 'Prefabs/Loop'");
    ASSERT_TRUE(harness.Boot()) << c.what;
    // Many branches can run into the bound, but the log must hold a single diagnostic for the
    // whole instance.
    EXPECT_EQ(harness.Logs().Diagnostics().size(), 1u) << c.what;
    EXPECT_TRUE(harness.Logs().Contains(c.diagnostic)) << c.what;
    EXPECT_NE(harness.Find("Room/After"), nullptr) << c.what;
    int objects = 0;
    // Walks the tree with its own stack of plain pointers; the objects stay owned by their
    // parents. Runaway itself is the first one counted.
    std::vector<GameObject*> stack{harness.Find("Room/Runaway")};
    while (!stack.empty()) {
        GameObject* object = stack.back();
        stack.pop_back();
        ++objects;
        for (const auto& child : object->GetChildren()) stack.push_back(child.get());
    }
    // Only an upper limit is checked, since a part of the tree is kept when the expansion stops.
    EXPECT_LE(objects, engine::ObjectBuilder::kMaxTemplateObjects) << c.what;
}

// The first row includes itself four times per level, so the sixth level alone would hold 4^6 =
// 4096 instances and the sixteenth over four billion. The second row has no nesting at all: its
// 5000 leaves pass the 4096 of the message by number only.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunawayTemplateTest,
    ::testing::Values(
        RunawayCase{"four times over",
                    R"([{"template": "Prefabs/Loop"}, {"template": "Prefabs/Loop"}, {"template": "Prefabs/Loop"}, {"template": "Prefabs/Loop"}])",
                    "nests templates more than 16 deep at 'Prefabs/Loop' (does a template include itself?); the rest of it is left out"},
        RunawayCase{"too many objects", PlainChildren(5000), "expands to more than 4096 objects"}),
    [](const ::testing::TestParamInfo<RunawayCase>& testCase) {
        std::string name = testCase.param.what;
        for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });
