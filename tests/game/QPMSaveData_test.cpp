/*
 * Runs the game on its fixture and checks that the states of state machines in a room outlive
 * scene changes, trips to the background and restarts. The tests send events to machines, change
 * scenes or rebuild the harness over one data folder, then compare active states with the records
 * in memory and with PmData.Qiro on disk. Here the game writes that file on a background trip or a
 * reset, so the order of change, background and restart decides what a later run finds. One test
 * instead fills the restore queue by hand and watches the order of the switches.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/fsm/Fsm.h"
#include "engine/fsm/FsmState.h"
#include "framework/NBDirector.h"
#include "game/GameFixture.h"
#include "game/ISaveComponent.h"
#include "game/QPMSaveDataManager.h"
#include "game/QPmStateManager.h"

using game_test::GameOptions;
using game_test::PmData;
using game_test::Root;
using testing_support::Harness;

namespace {

// The fixture's build indices.
constexpr int kRoom = 1;

class PersistenceTest : public ::testing::Test {
protected:
    // Destroys the running game before the next is built; assigning the new harness directly would
    // construct it while the old one was still alive. The data folder is a member of the fixture
    // and outlives the call, so a second Start acts as a restart on the same files.
    void Start(const std::string& scene = "Room") {
        harness.reset();
        harness = std::make_unique<Harness>(GameOptions(scene, data.Path()));
        harness->Step();
    }
    void Load(const std::string& scene) {
        // A failed ASSERT returns from this helper only: the test is marked as failed, but its
        // next lines still run.
        ASSERT_TRUE(Nimbo::NBDirector::SP()->LoadScene(scene));
        harness->Step(2);
    }
    // The round trip is the write point that brings recorded states to disk; afterwards the same
    // game runs on, so a test can make further changes that are not yet written.
    void GoToBackground() {
        harness->Backend().Pause(true);
        harness->Step();
        harness->Backend().Pause(false);
        harness->Step();
    }
    // A root object of the active scene, active or not.
    static engine::GameObject& RootObject(std::string_view name) {
        for (const auto& object : engine::SceneManager::GetActiveScene().GetRoots()) {
            if (object->GetName() == name) return *object;
        }
        // The function returns a reference and has no null to give back, so a wrong name ends the
        // test through the exception.
        throw std::runtime_error("no root object " + std::string(name));
    }
    std::string StateOf(std::string_view path) { return game_test::Machine(*harness, path).GetFsm().GetActiveStateName(); }
    void Send(std::string_view path, std::string_view event) { game_test::Machine(*harness, path).SendEvent(event); }
    Qiro::QPMSaveDataManager& Saves() { return Root().GetQPMSaveManager(); }

    // Declared before the harness and therefore destroyed after it, so the folder still exists
    // while the game shuts down.
    testing_support::TempFolder data{"escape-data"};
    std::unique_ptr<Harness> harness;
};

TEST_F(PersistenceTest, ACabinetKeepsItsStateAcrossASceneChangeAndARestart) {
    Start();
    EXPECT_EQ(StateOf("Cabinet"), "Closed");
    Send("Cabinet", "Open");
    Load("Hub");
    Load("Room");
    EXPECT_EQ(StateOf("Cabinet"), "Open") << "found again under the room's build index";

    GoToBackground();
    // Compared as raw text, so key order, field names and spacing all count; a reordered
    // dictionary fails here even though it would parse to the same data.
    EXPECT_EQ(testing_support::ReadSaveFile(data.Path(), "PmData.Qiro", game_test::kFixtureKey),
              R"({"mPmDataDic":{"FeatureTag":[],"1":[{"objName":"Cabinet","stateName":"Open"}]}})")
        << "keys in the order they were first added: the close-up object looked its state up first";
    Start();
    EXPECT_EQ(StateOf("Cabinet"), "Open") << "after a restart on the same data folder";
}

TEST_F(PersistenceTest, TheRoomAsTheFirstSceneIsKeyedByItsOwnIndex) {
    Start();
    Send("House/Shelf/Drawer/Box", "Pull");
    const Qiro::PMSaveDataList* room = Saves().GetData().mPmDataDic.Find(std::to_string(kRoom));
    ASSERT_NE(room, nullptr);
    // The path House/Shelf/Drawer/Box has four names; the record keeps the last three, so House
    // falls away.
    EXPECT_EQ(room->front().objName, "Shelf/Drawer/Box") << "at most three names of the path";
    EXPECT_FALSE(Saves().GetData().mPmDataDic.Contains("-1")) << "not under the boot scene the engine starts from";
}

TEST_F(PersistenceTest, OnlyAStateOtherThanTheStartStateIsRecordedAndTheLastOneStays) {
    Start();
    EXPECT_FALSE(Saves().GetData().mPmDataDic.Contains("1")) << "no key before the first change";
    Send("Cabinet", "Open");
    Send("Cabinet", "Close");
    // Record and machine disagree from here on: the cabinet is Closed, yet the return to the start
    // state neither wrote nor erased anything.
    EXPECT_EQ(Saves().GetSaveState("Cabinet", kRoom), "Open") << "back in the start state: the record stays";
    Send("Cabinet", "Ajar");
    Load("Room");
    EXPECT_EQ(StateOf("Cabinet"), "Ajar");
    EXPECT_EQ(StateOf("House/Shelf/Drawer/Box"), "Shut") << "never left its start state";
    // Open and Ajar were both recorded for the cabinet, but there is one entry: a later state
    // replaces the earlier one of the same object.
    EXPECT_EQ(Saves().GetData().mPmDataDic.Find("1")->size(), 1u);
}

TEST_F(PersistenceTest, ASceneRestoresEveryRecordedMachineDeepestFirst) {
    Start();
    Send("Cabinet", "Open");
    Send("House/Shelf/Drawer/Box", "Pull");
    Load("Room");
    // The entries stay in the queue after their machines were restored, until the scene is left,
    // which is why they can be inspected here.
    const std::vector<Qiro::PMState>& pending = Root().GetQPmStateManager().GetPending();
    ASSERT_EQ(pending.size(), 2u);
    // The depth is the number of names in the full path: 4 for House/Shelf/Drawer/Box, 1 for
    // Cabinet. The cabinet changed first but comes second, so depth sets the order and not the
    // time of recording.
    EXPECT_EQ(pending[0].layerDepth, 4);
    EXPECT_EQ(pending[1].layerDepth, 1);
    EXPECT_EQ(StateOf("Cabinet"), "Open");
    EXPECT_EQ(StateOf("House/Shelf/Drawer/Box"), "Pulled");
    Load("Hub");
    EXPECT_TRUE(Root().GetQPmStateManager().GetPending().empty()) << "emptied when the scene was left";
}

TEST(PmStateManagerTest, RestoresRunDeeperObjectsFirstAndSkipMachinesThatSwitchedThisUpdate) {
    Harness harness(GameOptions());
    std::vector<std::string> order;
    // Builds an object with the states A and B whose callback appends "name state" to the shared
    // list. The name is captured by copy because the parameter's reference may end with this call,
    // long before the callback runs.
    auto machine = [&](const std::string& name, engine::Transform* parent) -> engine::FsmComponent& {
        engine::GameObject& object = engine::GameObject::Create(name, parent);
        auto& fsm = object.AddComponent<engine::FsmComponent>(name);
        fsm.GetFsm().AddState("A");
        fsm.GetFsm().AddState("B");
        fsm.GetFsm().SetStateChangedCallback([&order, name](engine::FsmState& state) { order.push_back(name + " " + state.GetName()); });
        return fsm;
    };
    engine::FsmComponent& top = machine("Top", nullptr);
    engine::FsmComponent& middle = machine("Middle", &top.GetTransform());
    engine::FsmComponent& bottom = machine("Bottom", &middle.GetTransform());
    engine::FsmComponent& busy = machine("Busy", nullptr);
    // The steps let the new machines start; the clear then drops whatever they reported, so that
    // the list holds only switches the test causes.
    harness.Step(2);
    order.clear();
    busy.SetState("A");  // switches in this update
    order.clear();
    Qiro::QPmStateManager& states = Root().GetQPmStateManager();
    // Depths go in as 1, 3, 1, 2, 2 and are worked off as 3, 2, 1. Middle is queued twice but
    // reported once, and Busy is absent because it had already switched in this update.
    states.AddFSMState(1, top, "B");
    states.AddFSMState(3, bottom, "B");
    states.AddFSMState(1, busy, "B");
    states.AddFSMState(2, middle, "B");
    states.AddFSMState(2, middle, "B");
    states.UpdateFSMState();
    EXPECT_EQ(order, (std::vector<std::string>{"Bottom B", "Middle B", "Top B"})) << "a machine already there is not re-entered";
}

TEST_F(PersistenceTest, ACloseUpObjectsRecordIsFoundInAnyScene) {
    Start();
    Send("Lens", "Flip");
    // Unlike GetSaveState, this lookup takes no build index, so a record made in Room can be found
    // from Other.
    EXPECT_EQ(Saves().GetFeatureState("Lens"), "On");
    Load("Other");
    EXPECT_EQ(StateOf("Lens"), "On") << "its record is kept under \"FeatureTag\"";
    EXPECT_TRUE(Root().GetQPmStateManager().GetPending().empty()) << "restored at once, not queued";
}

TEST_F(PersistenceTest, AMachineThatWakesAfterItsSceneLoadedIsRestoredAtOnce) {
    Start();
    // The attic is inactive when the room loads, which keeps the chest's machine asleep.
    // Activating it and stepping wakes the machine; after the reload the attic is inactive again,
    // so both are repeated.
    RootObject("Attic").SetActive(true);
    harness->Step();
    Send("Attic/Chest", "Unlock");
    Load("Room");
    EXPECT_TRUE(Root().GetQPmStateManager().GetPending().empty()) << "the chest had not woken while the room loaded";
    RootObject("Attic").SetActive(true);
    harness->Step();
    EXPECT_EQ(StateOf("Attic/Chest"), "Unlocked");
}

TEST_F(PersistenceTest, WithoutAWritePointAChangeIsLostWhenTheGameIsKilled) {
    Start();
    Send("Cabinet", "Open");
    GoToBackground();
    // The file still says Open from the background trip; Ajar exists only in memory and goes with
    // the harness.
    Send("Cabinet", "Ajar");
    Start();  // killed: no background notification since the change
    EXPECT_EQ(StateOf("Cabinet"), "Open");
}

TEST_F(PersistenceTest, AResetEmptiesTheStatesOnDiskBeforeItReturns) {
    Start();
    Send("Cabinet", "Open");
    GoToBackground();
    ASSERT_TRUE(PmData(data.Path())->at("mPmDataDic").contains("1"));
    // No step runs between the reset and the check, so the write has to happen inside this call.
    // The key seen on disk beforehand rules out a file that was empty all along.
    Root().ResetProgress();
    EXPECT_TRUE(PmData(data.Path())->at("mPmDataDic").empty()) << "a kill right after the reset finds fresh rooms";
    Load("Room");
    EXPECT_EQ(StateOf("Cabinet"), "Closed");
}

TEST_F(PersistenceTest, RecordsOfObjectsThatAreGoneStayAndAnUnreadableFileIsMovedAside) {
    // The room has no object called Ghost. Its record has to pass through loading and writing
    // unchanged, with the cabinet's appended behind it in the same list.
    testing_support::WriteSaveFile(data.Path(), "PmData.Qiro", R"({"mPmDataDic":{"1":[{"objName":"Ghost","stateName":"Haunting"}]}})",
                                   game_test::kFixtureKey);
    Start();
    Send("Cabinet", "Open");
    GoToBackground();
    EXPECT_EQ((*PmData(data.Path()))["mPmDataDic"]["1"],
              engine::Json::parse(R"([{"objName":"Ghost","stateName":"Haunting"},{"objName":"Cabinet","stateName":"Open"}])"));
    // The game ends before the file is replaced, so that it cannot write over the broken text.
    harness.reset();

    testing_support::WriteSaveFile(data.Path(), "PmData.Qiro", "{\"mPmDataDic\": [", game_test::kFixtureKey);
    Start();
    harness->Logs().Expect("PmData.Qiro");
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "PmData.Qiro.corrupt"));
    EXPECT_EQ(StateOf("Cabinet"), "Closed");
}

TEST_F(PersistenceTest, PersistedAndDontSaveMachinesKeepTheirStateOverADisable) {
    Start();
    Send("Gate", "Swing");
    Send("Cabinet", "Open");
    for (const char* name : {"Gate", "Cabinet"}) {
        engine::GameObject* object = harness->Find(name);
        // Each object stays off for a whole step before it returns, so the machine really goes
        // through a disabled update.
        object->SetActive(false);
        harness->Step();
        object->SetActive(true);
        harness->Step();
    }
    EXPECT_EQ(StateOf("Gate"), "Swung");
    EXPECT_EQ(StateOf("Cabinet"), "Open");
    EXPECT_EQ(Saves().GetData().mPmDataDic.Find("1")->size(), 1u) << "the gate is not recorded";
}

TEST_F(PersistenceTest, ASaveComponentSwitchesAndReadsItsObjectsMachine) {
    Start();
    auto* clock = harness->Find("Clock")->GetComponent<Qiro::SaveComponent>();
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->GetFsmName(), "Ticking");
    // No step follows, so the switch has to be complete when SendMessage returns.
    harness->Find("Clock")->SendMessage("SetFsm", std::string("Stopped"));
    EXPECT_EQ(clock->GetFsmName(), "Stopped");
}

}  // namespace
