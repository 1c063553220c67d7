/*
 * Tests making objects from a prefab file with InstantiateTemplate and copying live ones with
 * Instantiate. The fixture registers the test types and writes a scene and a Door prefab whose
 * Linker refers to its own child, Knob. Each test then starts a Harness on that folder, makes
 * copies and checks where their references lead. The rule throughout is that references inside the
 * copied tree move to the copy, while references to other objects keep their target.
 */
#include <gtest/gtest.h>

#include "ContentTestTypes.h"
#include "engine/serial/Instantiate.h"
#include "support/Harness.h"

using content_test::Linker;
using engine::GameObject;
using testing_support::LifecycleRecorder;

namespace {

class InstantiateTest : public ::testing::Test {
protected:
    InstantiateTest() {
        content_test::RegisterTestTypes();
        content.Write("ProjectSettings.json", content_test::Settings(R"(["Level"])"));
        content.Write("Scenes/Level.json", R"({"objects": [{"name": "Outside"}, {"name": "Holder"}]})");
        // Both references give a path that begins with the prefab's own root, 'Door/Knob', so they
        // can be resolved within each copy.
        content.Write("Prefabs/Door.json", R"({
            "name": "Door", "transform": {"localPosition": [5, 0, 0]},
            "components": [{"type": "Linker", "m_Count": 2, "m_Target": "Door/Knob",
                            "m_Recorder": {"object": "Door/Knob", "component": "LifecycleRecorder"}}],
            "children": [{"name": "Knob", "components": [{"type": "LifecycleRecorder"}]}]})");
        // The recorder writes through a static pointer into this fixture's log. The Harness is
        // local to the test body and is destroyed before the fixture, so the log outlives the
        // objects that write to it; the destructor then clears the pointer before the log goes
        // away.
        LifecycleRecorder::s_Log = &log;
    }
    ~InstantiateTest() override { LifecycleRecorder::s_Log = nullptr; }

    testing_support::CallLog log;
    testing_support::TempFolder content{"escape-content"};
};

// Knob is looked up under the copy itself, so a reference left pointing at the template, the
// original or another copy fails. A failed ASSERT leaves only this helper, and the calling test
// goes on.
void ExpectPointsIntoItself(GameObject& copy) {
    auto* linker = copy.GetComponent<Linker>();
    ASSERT_NE(linker, nullptr);
    GameObject* knob = &copy.GetTransform().Find("Knob")->GetGameObject();
    EXPECT_EQ(linker->m_Target.Get(), knob);
    EXPECT_EQ(linker->m_Recorder.Get(), knob->GetComponent<LifecycleRecorder>());
}

}  // namespace

TEST_F(InstantiateTest, TemplateCopiesAreIndependentAndWakeOnceComplete) {
    testing_support::Harness harness({.content = content.Path()});
    GameObject* first = engine::InstantiateTemplate("Prefabs/Door");
    GameObject* second = engine::InstantiateTemplate("Prefabs/Door", &harness.Find("Holder")->GetTransform());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->GetName(), "Door(Clone)");
    ExpectPointsIntoItself(*first);
    ExpectPointsIntoItself(*second);
    EXPECT_NE(first->GetComponent<Linker>()->m_Target.Get(), second->GetComponent<Linker>()->m_Target.Get());
    // Only Knob has a recorder, so each copy adds two lines, Awake and then OnEnable. Four lines
    // for two copies show that each woke once and that the template did not wake.
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Knob.Awake", "Knob.OnEnable", "Knob.Awake", "Knob.OnEnable"}));
    EXPECT_FLOAT_EQ(second->GetTransform().GetLocalPosition().x, 5.0f);
}

TEST_F(InstantiateTest, LiveCopyRemapsInnerReferencesAndKeepsOuterOnes) {
    testing_support::Harness harness({.content = content.Path()});
    GameObject* original = engine::InstantiateTemplate("Prefabs/Door");
    auto* linker = original->GetComponent<Linker>();
    linker->m_Count = 9;
    // The list holds one object outside the tree and the root of the tree itself, to show both
    // sides of the rule in one field.
    linker->m_Others = {harness.Find("Outside"), original};
    original->GetTransform().SetPosition({1, 2, 3});

    GameObject* copy = engine::Instantiate(*original);
    ASSERT_NE(copy, nullptr);
    ExpectPointsIntoItself(*copy);
    auto* copied = copy->GetComponent<Linker>();
    EXPECT_EQ(copied->m_Count, 9);
    ASSERT_EQ(copied->m_Others.size(), 2u);
    EXPECT_EQ(copied->m_Others[0].Get(), harness.Find("Outside")) << "an outside reference keeps its target";
    EXPECT_EQ(copied->m_Others[1].Get(), copy) << "a reference to the copied root points to the copy";
    EXPECT_FLOAT_EQ(copy->GetTransform().GetPosition().y, 2.0f);

    // Given a component, Instantiate copies the whole GameObject that holds it and returns the
    // matching component of the copy.
    auto* recorder = engine::Instantiate(*original->GetTransform().Find("Knob")->GetGameObject().GetComponent<LifecycleRecorder>());
    ASSERT_NE(recorder, nullptr);
    EXPECT_EQ(recorder->GetGameObject().GetName(), "Knob(Clone)");
}

TEST_F(InstantiateTest, ACopyKeepsReferringToTheSecondOfTwoComponentsOfOneType) {
    testing_support::Harness harness({.content = content.Path()});
    GameObject* original = engine::InstantiateTemplate("Prefabs/Door");
    GameObject& knob = original->GetTransform().Find("Knob")->GetGameObject();
    auto& second = knob.AddComponent<LifecycleRecorder>();
    // The prefab's reference led to Knob's first recorder; now it leads to the second, which has
    // the same type and sits on the same object.
    original->GetComponent<Linker>()->m_Recorder = engine::Ref<LifecycleRecorder>(&second);

    GameObject* copy = engine::Instantiate(*original);
    ASSERT_NE(copy, nullptr);
    std::vector<LifecycleRecorder*> recorders;
    copy->GetTransform().Find("Knob")->GetGameObject().GetComponents(recorders);
    ASSERT_EQ(recorders.size(), 2u);
    // Finding the target by object and type alone would give recorders[0], so the copy must also
    // keep its position among components of one type.
    EXPECT_EQ(copy->GetComponent<Linker>()->m_Recorder.Get(), recorders[1]);
}

TEST_F(InstantiateTest, MissingTemplateGivesNothing) {
    testing_support::Harness harness({.content = content.Path()});
    // Two messages are expected: one for the path that leads to nothing, and one from the attempt
    // to make a copy of it.
    harness.Logs().Expect("nothing found at 'Prefabs/Window'");
    harness.Logs().Expect("no template at 'Prefabs/Window'");
    EXPECT_EQ(engine::InstantiateTemplate("Prefabs/Window"), nullptr);
}
