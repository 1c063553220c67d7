/*
 * Checks the state machine actions that set and test the counters and flags of GameLevelAttrData.
 * A test builds small machines with AttrObject, writes them into a scene with Open(), drives them
 * with Send() and compares the resting state with the live data and with the gameLevelData in the
 * save file. The machines of a scene work on one shared data record, so a value left by one case
 * or machine is seen by the next that uses the same field.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/fsm/Fsm.h"
#include "game/GameFixture.h"
#include "game/GameLevelAttrData.h"
#include "support/framework/EventRecorder.h"

using testing_support::Harness;

namespace {

using Counter = int Qiro::GameLevelAttrData::*;
using Flag = bool Qiro::GameLevelAttrData::*;

// A machine per object that runs `set` on the event "Set" and `get` on "Get"; a test that
// holds sends "Reached", which leads to the state "Capped".
std::string AttrObject(const std::string& name, const std::string& set, const std::string& get, bool withEvent = true) {
    // Without an event the field is left out of the action altogether, so Testing can be left by
    // FINISHED alone.
    const std::string event = withEvent ? R"(, "Event": "Reached")" : "";
    // Set and Get are global transitions and so work from Capped too, which has no transitions of
    // its own. That lets a test send again after a hit without going back to Idle. Resting in
    // Capped means the get action held; resting in Idle means it sent no Reached.
    return R"({"name": ")" + name + R"(", "components": [{"type": "FsmComponent", "fsmName": "Attr", "fsm": {
        "globalTransitions": [{"event": "Set", "to": "Setting"}, {"event": "Get", "to": "Testing"}],
        "states": [{"name": "Idle"},
                   {"name": "Setting", "actions": [{"type": ")" + set + R"("}], "transitions": [{"event": "FINISHED", "to": "Idle"}]},
                   {"name": "Testing", "actions": [{"type": ")" + get + "\"" + event + R"(}],
                    "transitions": [{"event": "Reached", "to": "Capped"}, {"event": "FINISHED", "to": "Idle"}]},
                   {"name": "Capped"}]}}]})";
}

class LevelAttrTest : public ::testing::Test {
protected:
    // Must run before Machine, Send, Data or StoredLevelData, which all need the harness. The
    // camera is the first object in the list, so each added object can simply be preceded by a
    // comma.
    void Open(const std::vector<std::string>& objects) {
        std::string scene = R"({"objects": [{"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]})";
        for (const std::string& object : objects) scene += ", " + object;
        // The scene file has to be complete before the harness is built on this content folder.
        content.Write("Scenes/Hub.json", scene + "]}");
        testing_support::HarnessOptions options = game_test::GameOptions();
        options.content = content.Path();
        harness = std::make_unique<Harness>(options);
        harness->Step();
    }
    engine::FsmComponent& Machine(std::string_view name) { return game_test::Machine(*harness, name); }
    // Sends the event and returns the state the machine has come to rest in.
    std::string Send(std::string_view name, std::string_view event) {
        Machine(name).SendEvent(event);
        // Read without a Step in between: the action and the transition that follows it must both
        // finish inside SendEvent.
        return Machine(name).GetFsm().GetActiveStateName();
    }
    Qiro::GameLevelAttrData& Data() { return game_test::Root().GetGameLevelData(); }
    // Reads the file anew on each call, so it shows what has been saved and not what is merely in
    // memory.
    engine::Json StoredLevelData() { return (*game_test::UserData(harness->DataPath()))["gameLevelData"]; }

    // Declared before the harness and so destroyed after it, which keeps the content folder in
    // place while the engine runs.
    game_test::FixtureCopy content;
    std::unique_ptr<Harness> harness;
};

TEST_F(LevelAttrTest, EachCounterTestHoldsFromItsCapAndClampsTheCounterThere) {
    struct Case {
        const char* set;
        const char* get;
        Counter counter;
        const char* key;
        int cap;
    };
    using D = Qiro::GameLevelAttrData;
    const std::vector<Case> cases = {
        {"QLevel4_SetShou", "QLevel4_GetShou", &D::shouCount4, "shouCount4", 3},
        {"QLevel4_SetDjbl", "QLevel4_GetDjbl", &D::djblCount4, "djblCount4", 3},
        {"QLevel4_SetNwdj", "QLevel4_GetNwdj", &D::nwdjCount4, "nwdjCount4", 3},
        {"QLevel6_SetDjq", "QLevel6_GetDjq1", &D::djqCount6, "djqCount6", 2},
        {"QLevel6_SetDjq", "QLevel6_GetDjq2", &D::djqCount6, "djqCount6", 4},
        {"QLevel6_SetDjq", "QLevel6_GetDjq3", &D::djqCount6, "djqCount6", 6},
        {"QLevel7_SetKeke", "QLevel7_GetKeke", &D::kekeCount7, "kekeCount7", 3},
        {"QLevel7_SetHhw", "QLevel7_GetHhw", &D::hhwCount7, "hhwCount7", 2},
        {"QLevel8_SetJztj", "QLevel8_GetJztj", &D::jztjCount8, "jztjCount8", 4},
    };
    std::vector<std::string> objects;
    for (const Case& c : cases) objects.push_back(AttrObject(c.get, c.set, c.get));
    Open(objects);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.get);
        // The three djq rows share one counter, and a finished row leaves it at its own cap.
        // Without this the row with cap 4 would start from 2.
        Data().*c.counter = 0;
        // Sends one Set fewer than the cap: for cap 3, i runs over 1 and 2 and the counter ends at
        // 2.
        for (int i = 1; i < c.cap; ++i) Send(c.get, "Set");
        EXPECT_EQ(StoredLevelData()[c.key], c.cap - 1) << "every set is saved";
        EXPECT_EQ(Send(c.get, "Get"), "Idle") << "below the cap";
        // A test that does not hold must leave the counter as it was.
        EXPECT_EQ(Data().*c.counter, c.cap - 1);
        Send(c.get, "Set");
        EXPECT_EQ(Send(c.get, "Get"), "Capped") << "at the cap";
        // Two sets beyond the cap take a counter with cap 3 to 5. A set does not clamp; the get
        // that follows brings it back to 3.
        Send(c.get, "Set");
        Send(c.get, "Set");
        EXPECT_EQ(Data().*c.counter, c.cap + 2);
        EXPECT_EQ(Send(c.get, "Get"), "Capped") << "past the cap";
        EXPECT_EQ(Data().*c.counter, c.cap) << "clamped back to the cap";
        EXPECT_EQ(StoredLevelData()[c.key], c.cap) << "and saved";
    }
}

TEST_F(LevelAttrTest, TheThreeBookTestsShareOneCounter) {
    Open({AttrObject("Djq1", "QLevel6_SetDjq", "QLevel6_GetDjq1"), AttrObject("Djq3", "QLevel6_SetDjq", "QLevel6_GetDjq3")});
    testing_support::EventRecorder events;
    Send("Djq1", "Set");
    Send("Djq1", "Set");
    EXPECT_EQ(Send("Djq1", "Get"), "Capped");
    EXPECT_EQ(StoredLevelData()["djqCount6"], 2);
    // Four more sets on top of the 2 left by the clamp give 6, the cap of the third test.
    for (int i = 0; i < 4; ++i) Send("Djq1", "Set");
    EXPECT_EQ(Data().djqCount6, 6);
    EXPECT_EQ(Send("Djq1", "Get"), "Capped");
    EXPECT_EQ(StoredLevelData()["djqCount6"], 2) << "the lower test pulls the counter back to its own cap";
    // The third test needs 6 but finds the 2 that the first test has just put back, so the order
    // of the tests matters.
    EXPECT_EQ(Send("Djq3", "Get"), "Idle");
    // Two sets, one test that held, four sets, one more that held: 8 saves. The failed Get on Djq3
    // adds none.
    EXPECT_EQ(events.Count(Qiro::QConst::E_SaveData), 2 + 1 + 4 + 1) << "each set and each test that holds saves";
}

TEST_F(LevelAttrTest, EachFlagTestHoldsOnceItsSetHasRun) {
    struct Case {
        const char* set;
        const char* get;
        Flag flag;
    };
    using D = Qiro::GameLevelAttrData;
    // A row pairs the set action with the get action that reads the same flag, even where the
    // names differ, as with QLevel9_SetNyfj and QLevel9_GetZlm.
    const std::vector<Case> cases = {
        {"QLevel0_UseDao", "QLevel0_GetDao", &D::level0UseDao},
        {"QLevel0_UseChuiJian", "QLevel0_GetChuiJian", &D::level0UseChuiJian},
        {"QLevel0_UseChaBei", "QLevel0_GetChaBei", &D::level0UseChaBei},
        {"QLevel5_SetKqcwfj", "QLevel5_GetKqzcwfj", &D::isKqcwfj},
        {"QLevel7_SetNwdj", "QLevel7_GetNwdj", &D::isUseJs7},
        {"QLevel7_SetSz", "QLevel7_GetSz", &D::isUseSz7},
        {"QLevel7_SetPingsai", "QLevel7_GetPingsai", &D::isTakeDown7},
        {"QLevel8_SetBhwb", "QLevel8_GetBhwb", &D::isUseBhwb8},
        {"QLevel8_SetHkj", "QLevel8_GetHkj", &D::isFzhd8},
        {"QLevel9_SetNyfj", "QLevel9_GetZlm", &D::isNyfj},
        {"QLevel100_SetKqzly", "QLevel100_GetKqzly", &D::isKqzly},
        {"QLevel100_SetKqzlz", "QLevel100_GetKqzlz", &D::isKqzlz},
    };
    std::vector<std::string> objects;
    for (const Case& c : cases) objects.push_back(AttrObject(c.get, c.set, c.get));
    Open(objects);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.get);
        // Needs a flag that starts out false and that no earlier row has set, so two rows must not
        // share a field.
        EXPECT_EQ(Send(c.get, "Get"), "Idle");
        Send(c.get, "Set");
        EXPECT_TRUE(Data().*c.flag);
        EXPECT_EQ(Send(c.get, "Get"), "Capped");
    }
}

TEST_F(LevelAttrTest, TheResetClearsTheHallsPinsAndTheAwningTakesItsParameter) {
    const std::string awning = R"({"name": "Awning", "components": [{"type": "FsmComponent", "fsm": {
        "globalTransitions": [{"event": "Up", "to": "Up"}, {"event": "Down", "to": "Down"}],
        "states": [{"name": "Idle"}, {"name": "Up", "actions": [{"type": "QLevel8_SetZkpf", "isTrue": true}]},
                   {"name": "Down", "actions": [{"type": "QLevel8_SetZkpf", "isTrue": false}]}]}}]})";
    // Set on Pins runs the reset. Zkpf is sent nothing but Get, so its set action is a mere filler
    // that AttrObject requires.
    Open({AttrObject("Pins", "QLevel0_Reset", "QLevel0_GetDao"), AttrObject("Zkpf", "QLevel8_SetHkj", "QLevel8_GetZkpf"), awning});
    Data().level0UseDao = Data().level0UseChuiJian = Data().level0UseChaBei = true;
    Send("Pins", "Set");
    EXPECT_FALSE(Data().level0UseDao || Data().level0UseChuiJian || Data().level0UseChaBei);
    EXPECT_EQ(StoredLevelData()["level0UseChaBei"], false);
    Send("Awning", "Up");
    EXPECT_TRUE(Data().isZkPf8);
    EXPECT_EQ(Send("Zkpf", "Get"), "Capped");
    Send("Awning", "Down");
    EXPECT_EQ(StoredLevelData()["isZkPf8"], false);
    EXPECT_EQ(Send("Zkpf", "Get"), "Idle");
}

TEST_F(LevelAttrTest, ATestWithoutAnEventOnlyFinishes) {
    Open({AttrObject("Silent", "QLevel9_SetNyfj", "QLevel9_GetZlm", false)});
    // The flag is set first, so the condition does hold. Idle then comes from the missing event
    // and not from a failed test.
    Send("Silent", "Set");
    EXPECT_EQ(Send("Silent", "Get"), "Idle");
}

}  // namespace
