/*
 * Builds scenes from JSON text and checks the resulting objects, component fields and references,
 * as well as the diagnostics for content that cannot be used. Test types are registered and
 * settings written by the fixture, then a test writes Scenes/Level.json and starts a Harness on
 * it. Two levels of failure are kept apart: a fault inside valid JSON costs the faulty part while
 * the rest of the scene loads, but text that is not JSON stops the scene from loading.
 */
#include <gtest/gtest.h>

#include "ContentTestTypes.h"
#include "engine/core/SceneManager.h"
#include "support/Harness.h"

using content_test::Linker;
using engine::GameObject;

namespace {

struct BadContentCase {
    const char* what;
    const char* objects;     // the scene's "objects" array
    const char* diagnostic;  // must appear, with the file name and the object path
};

// Serves the TEST_P cases and the plain TEST_F ones alike; GetParam may be called in the TEST_P
// body only, as the others have no parameter.
class ObjectBuilderTest : public ::testing::TestWithParam<BadContentCase> {
protected:
    // Registration comes before any scene is loaded, because component types are looked up by the
    // names used in the file.
    ObjectBuilderTest() {
        content_test::RegisterTestTypes();
        content.Write("ProjectSettings.json", content_test::Settings(R"(["Level"])"));
    }
    testing_support::TempFolder content{"escape-content"};
};

}  // namespace

TEST_F(ObjectBuilderTest, ReadsFieldsAndResolvesReferencesByPath) {
    // References are given here in several forms: a path from the scene root, an object with a
    // component name, "." for the object that holds the component, and null for none. "Room/Door"
    // and "Hall" are described after the component that refers to them, so references must be
    // resolved once those objects exist.
    content.Write("Scenes/Level.json", R"({
        // comments are allowed
        "objects": [
          {"name": "Room", "tag": "Stage", "transform": {"localPosition": [1, 2], "localRotation": [0, 0, 45]},
           "components": [{"type": "Linker", "m_Count": 3, "m_Speed": 2.5, "m_Label": "door", "m_Tint": "#FF000080",
                           "m_Target": "Room/Door", "m_Recorder": {"object": "Room/Door", "component": "LifecycleRecorder"},
                           "m_Others": ["Hall", ".", null]}],
           "children": [{"name": "Door", "active": false, "components": [{"type": "LifecycleRecorder", "enabled": false}]}]},
          {"name": "Hall"}
        ]})");
    testing_support::Harness harness({.content = content.Path()});
    GameObject* room = harness.Find("Room");
    ASSERT_NE(room, nullptr);
    auto* linker = room->GetComponent<Linker>();
    ASSERT_NE(linker, nullptr);
    EXPECT_EQ(linker->m_Count, 3);
    EXPECT_FLOAT_EQ(linker->m_Speed, 2.5f);
    EXPECT_EQ(linker->m_Label, "door");
    EXPECT_FLOAT_EQ(linker->m_Tint.r, 1.0f);
    // The colour text is read as red, green, blue, alpha in pairs of hex digits: FF is 255 and
    // gives 1.0, while 80 is 128 and gives 128/255, about 0.502.
    EXPECT_NEAR(linker->m_Tint.a, 128.0f / 255.0f, 1e-6f);
    // Looked up from Room's transform by a name relative to it, and needed although Door is
    // inactive.
    GameObject* door = &room->GetTransform().Find("Door")->GetGameObject();
    EXPECT_EQ(linker->m_Target.Get(), door);
    EXPECT_EQ(linker->m_Recorder.Get(), door->GetComponent<testing_support::LifecycleRecorder>());
    // Stops the test on a wrong size, since the indexes below would otherwise read past the end. A
    // null entry still takes its place in the list.
    ASSERT_EQ(linker->m_Others.size(), 3u);
    EXPECT_EQ(linker->m_Others[0].Get(), harness.Find("Hall"));
    EXPECT_EQ(linker->m_Others[1].Get(), room);
    EXPECT_FALSE(linker->m_Others[2]);
    EXPECT_FALSE(door->IsActiveSelf());
    EXPECT_FALSE(door->GetComponent<testing_support::LifecycleRecorder>()->IsEnabled());
    EXPECT_EQ(room->GetTag(), "Stage");
    EXPECT_NEAR(room->GetTransform().GetLocalPosition().y, 2.0f, 1e-6f);
    EXPECT_NEAR(room->GetTransform().GetLocalEulerAngles().z, 45.0f, 1e-3f);
}

TEST_F(ObjectBuilderTest, AComponentReferenceToAnObjectWithTwoOfTheTypeIsTheFirst) {
    // Asks for the same component twice, once by a bare path, where the field's type decides what
    // is looked for, and once with the type named. Both must settle on the same one of the two.
    content.Write("Scenes/Level.json", R"({"objects": [
        {"name": "Pair", "components": [{"type": "LifecycleRecorder"}, {"type": "LifecycleRecorder"}]},
        {"name": "ByPath", "components": [{"type": "Linker", "m_Recorder": "Pair"}]},
        {"name": "ByType", "components": [{"type": "Linker", "m_Recorder": {"object": "Pair", "component": "LifecycleRecorder"}}]}]})");
    testing_support::Harness harness({.content = content.Path()});
    const auto* first = harness.Find("Pair")->GetComponent<testing_support::LifecycleRecorder>();
    // Index 0 of the component list is the transform, so index 1 is the first component listed in
    // the file.
    ASSERT_EQ(harness.Find("Pair")->GetAllComponents()[1].get(), first) << "the first after the transform";
    EXPECT_EQ(harness.Find("ByPath")->GetComponent<Linker>()->m_Recorder.Get(), first);
    EXPECT_EQ(harness.Find("ByType")->GetComponent<Linker>()->m_Recorder.Get(), first);
}

TEST_P(ObjectBuilderTest, BadContentIsReportedWithFileAndObjectPathAndTheRestLoads) {
    const BadContentCase& c = GetParam();
    // The case is placed among Room's children, which is why the diagnostics begin with the path
    // Room. Survivor stands beside Room, after the fault, so finding it shows that loading went
    // on.
    content.Write("Scenes/Level.json", std::string(R"({"objects": [{"name": "Room", "children": [)") + c.objects +
                                           R"(]}, {"name": "Survivor"}]})");
    testing_support::Harness harness({.content = content.Path(), .boot = false});
    harness.Logs().Expect("Scenes/Level.json: Room");
    // Registered for every case, although the missing template is the one that names this path.
    harness.Logs().Expect("Resources: nothing found at 'Prefabs/Nothing'");
    ASSERT_TRUE(harness.Boot()) << c.what;
    bool named = false;
    for (const std::string& line : harness.Logs().Diagnostics()) {
        // File, path and reason must stand in one line; spread over several lines they do not
        // count.
        named |= line.find("Scenes/Level.json: Room") != std::string::npos && line.find(c.diagnostic) != std::string::npos;
    }
    EXPECT_TRUE(named) << c.what << ": no diagnostic with '" << c.diagnostic << "'";
    EXPECT_NE(harness.Find("Survivor"), nullptr) << c.what;
}

// The missing-component case points at Survivor, an object that exists and is built after Room.
// The reference is therefore found, and the complaint is about the component, unlike
// 'Room/Nothing', where there is no object at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, ObjectBuilderTest,
    ::testing::Values(
        BadContentCase{"unknown component type", R"({"name": "X", "components": [{"type": "Nope"}]})", "unknown component type 'Nope'"},
        BadContentCase{"unknown field", R"({"name": "X", "components": [{"type": "Linker", "m_Nope": 1}]})", "Linker.m_Nope: unknown field"},
        BadContentCase{"wrong value type", R"({"name": "X", "components": [{"type": "Linker", "m_Count": "three"}]})", "Linker.m_Count: expected a whole number"},
        BadContentCase{"broken reference", R"({"name": "X", "components": [{"type": "Linker", "m_Target": "Room/Nothing"}]})", "broken reference: no object at 'Room/Nothing'"},
        BadContentCase{"reference to a missing component", R"({"name": "X", "components": [{"type": "Linker", "m_Recorder": "Survivor"}]})", "has no component of the field's type"},
        BadContentCase{"instance id in a file", R"({"name": "X", "components": [{"type": "Linker", "m_Target": {"instance": 3}}]})", "not allowed in content files"},
        BadContentCase{"unknown object key", R"({"name": "X", "colour": 1})", "unknown key \"colour\""},
        BadContentCase{"missing template", R"({"template": "Prefabs/Nothing"})", "template 'Prefabs/Nothing' could not be loaded"},
        BadContentCase{"transform as a component", R"({"name": "X", "components": [{"type": "Transform"}]})", "is a transform"}),
    [](const ::testing::TestParamInfo<BadContentCase>& testCase) {
        std::string name = testCase.param.what;
        // Characters that GoogleTest does not take in a test name become underscores, so "unknown
        // field" runs as unknown_field.
        for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

TEST_F(ObjectBuilderTest, BrokenJsonIsReportedAndTheSceneIsNotLoaded) {
    // The array is closed while the object inside it is still open, so there is no document to
    // build even a part of the scene from.
    content.Write("Scenes/Level.json", R"({"objects": [ {"name": "Room" ]})");
    testing_support::Harness harness({.content = content.Path(), .boot = false});
    harness.Logs().Expect("Level.json: not valid JSON");
    harness.Logs().Expect("could not be read");
    EXPECT_FALSE(harness.Boot());
}
