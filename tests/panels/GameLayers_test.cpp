/*
 * Checks which objects of a level react to the pointer as layers open, masks switch, bans come and
 * go and the level ends. Input goes in as taps or as events to the level's script object, and
 * results are read from the active FSM state of the tapped object, from visibility and from the
 * posted events. The recorder belongs to the fixture and keeps events until cleared, so a test
 * that compares a whole sequence or a count clears it just before the action. The end-of-level
 * cases reuse the same fixture with the script event and the expected posts as parameters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/fsm/FsmComponent.h"
#include "engine/render/Camera.h"
#include "framework/LMEvent.h"
#include "framework/LMUIConfig.h"
#include "framework/NBUIEvent.h"
#include "input/DragManager.h"
#include "input/NB2DRaycaster.h"
#include "input/NBEventTriggerListener.h"
#include "panels/GameMask.h"
#include "panels/GameUICloseBtnCtrl.h"
#include "panels/PanelsFixture.h"

using Lumo::LMEvent;
using Qiro::GameUICloseBtnCtrl;

namespace {

// The fixture's level of layers: a lamp in the room and two closed layers with a button
// each, all of which flip between Off and On per click; its script runs the actions.
class GameLayersTest : public panels_test::PanelsTest {
protected:
    // The base constructor has already started the harness on its own first scene, so this is a
    // scene change inside a running game and not a start.
    GameLayersTest() { Load("Layers"); }

    std::string StateOf(std::string_view object) const {
        return game_test::Machine(*harness, object).GetFsm().GetActiveStateName();
    }
    // A tap at the object's place, whatever is over it.
    void Click(std::string_view object) {
        // The fixture's Tap would fail on a covered target, but these tests tap covered buttons on
        // purpose to see that they stay as they were.
        harness->TapObject(object);
        harness->Step();
    }
    void Open(std::string_view layer) {
        Part(layer).SetActive(true);
        harness->Step();
    }
    // No frame is stepped here, so checks made right after it see only what the event did at once.
    void Run(std::string_view event) { game_test::Machine(*harness, "Script").SendEvent(event); }
    const testing_support::EventRecorder::Posted* LastCloseBtn() const { return events.Last(LMEvent::GameUICloseBtn); }
    // This raycaster serves the room and not the HUD: under a local ban it is off and the lamp is
    // dead, while the menu button still works.
    bool SceneRaycast() const {
        return Nimbo::NBDirector::SP()->MainCamera()->GetGameObject().GetComponent<Nimbo::NB2DRaycaster>()->IsEnabled();
    }
};

TEST_F(GameLayersTest, OnlyTheTopmostLayerTakesClicksAndTheHudsCloseButtonClosesItFirst) {
    EXPECT_FALSE(Shows(Hud("CloseBtn"))) << "no layer open";
    Open("LayerA");
    Click("LayerA/ButtonA");
    EXPECT_EQ(StateOf("LayerA/ButtonA"), "On");
    // With one layer open the event carries the bool alone; a second argument, the mask of the
    // topmost layer, appears once two are open.
    EXPECT_EQ(LastCloseBtn()->args.Count(), 1u) << "(false) for one layer";
    EXPECT_TRUE(Shows(Hud("CloseBtn"))) << "one layer is enough for the HUD's close button";

    Open("LayerB");
    ASSERT_EQ(LastCloseBtn()->args.Count(), 2u);
    EXPECT_EQ(LastCloseBtn()->args.TryGet<bool>(0), true);
    EXPECT_EQ(LastCloseBtn()->args.TryGet<Qiro::GameMask*>(1), Part("LayerB").GetComponent<Qiro::GameMask>());
    Click("LayerA/ButtonA");
    EXPECT_EQ(StateOf("LayerA/ButtonA"), "On") << "the layer below is switched off";
    // While LayerB lies on top, the listener of the covered button reports no mask at all.
    EXPECT_FALSE(Part("LayerA/ButtonA").GetComponent<Nimbo::NBEventTriggerListener>()->GetGameMask());
    Click("LayerB/ButtonB");
    EXPECT_EQ(StateOf("LayerB/ButtonB"), "On");

    Tap(Hud("CloseBtn"));
    EXPECT_FALSE(Shows("LayerB")) << "the topmost closes first";
    EXPECT_TRUE(Shows("LayerA"));
    EXPECT_EQ(LastCloseBtn()->args.TryGet<bool>(0), false);
    // The button was left On by the first click, so a click that arrives must flip it to Off; On
    // here would mean the layer had not come back to life.
    Click("LayerA/ButtonA");
    EXPECT_EQ(StateOf("LayerA/ButtonA"), "Off") << "live again";
    EXPECT_TRUE(Shows(Hud("CloseBtn")));

    Tap(Hud("CloseBtn"));
    EXPECT_FALSE(Shows("LayerA"));
    EXPECT_FALSE(Shows(Hud("CloseBtn")));
    EXPECT_EQ(GameUICloseBtnCtrl::SP().Count(), 0u);
}

TEST_F(GameLayersTest, AMaskSwitchedOffStillTakesThePointerButReactsToNothing) {
    Open("LayerA");
    // Closing the mask leaves the layer object active, unlike the HUD's close button, which hides
    // the layer.
    Part("LayerA").GetComponent<Qiro::GameMask>()->Close();
    Click("LayerA/ButtonA");
    EXPECT_EQ(StateOf("LayerA/ButtonA"), "Off");
    Part("LayerA").GetComponent<Qiro::GameMask>()->Show();
    // On also shows that the earlier click was dropped and not kept for later, since two flips
    // would have led back to Off.
    Click("LayerA/ButtonA");
    EXPECT_EQ(StateOf("LayerA/ButtonA"), "On");
    // Leaving the scene takes its layers out of the registry, which outlives scenes.
    Load("Other");
    EXPECT_EQ(GameUICloseBtnCtrl::SP().Count(), 0u);
}

TEST_F(GameLayersTest, ALocalBanStopsTheRoomButNotTheUiAndAGlobalOneStopsEverything) {
    Run("BanLocal");
    // The event's bool says whether touch is allowed: false when the ban starts, true when it
    // ends.
    EXPECT_EQ(events.Last(LMEvent::GameTouchBan)->args.TryGet<bool>(0), false);
    EXPECT_FALSE(SceneRaycast());
    Click("Lamp");
    EXPECT_EQ(StateOf("Lamp"), "Off");
    Tap(Hud("MenuBtn"));
    EXPECT_TRUE(Shows(Hud("SetUpPanel"))) << "the menu still works";
    // A raw screen position beside the panel's body, because the tap has to miss the body to close
    // the panel.
    harness->Tap({20, 900});
    harness->Step();
    EXPECT_FALSE(Shows(Hud("SetUpPanel"))) << "and closes";
    Run("AllowLocal");
    EXPECT_EQ(events.Last(LMEvent::GameTouchBan)->args.TryGet<bool>(0), true);
    Click("Lamp");
    EXPECT_EQ(StateOf("Lamp"), "On");

    // The recorder still holds the posts of the local ban, which would spoil the count of 0 below.
    events.Clear();
    Run("BanGlobal");
    EXPECT_EQ(events.Count(LMEvent::GameTouchBan), 0) << "a global ban tells nobody";
    Click("Lamp");
    // Two frames are stepped, as Tap does, so a click that got past the ban would have had time to
    // open the panel.
    harness->TapObject(Hud("MenuBtn"));
    harness->Step(2);
    // The lamp was left On after the local ban ended, so one click getting through would read Off
    // here.
    EXPECT_EQ(StateOf("Lamp"), "On");
    EXPECT_FALSE(Shows(Hud("SetUpPanel"))) << "the UI is banned too";
    Run("AllowGlobal");
    Click("Lamp");
    EXPECT_EQ(StateOf("Lamp"), "Off");
}

TEST_F(GameLayersTest, HidingAndShowingTheUiTakesTheHudAndTheBagTogether) {
    events.Clear();
    Run("HideUI");
    EXPECT_FALSE(Shows("NBUICanvas/GameUI"));
    EXPECT_FALSE(Shows("NBUICanvas/BagPanel"));
    Run("ShowUI");
    EXPECT_TRUE(Shows("NBUICanvas/GameUI"));
    EXPECT_TRUE(Shows("NBUICanvas/BagPanel"));
    std::vector<std::string> requests;
    for (const auto& posted : events.All()) {
        if (posted.tag == Nimbo::NBUIEvent::UIShow || posted.tag == Nimbo::NBUIEvent::UIHide) {
            requests.push_back(posted.tag + " " + std::to_string(*posted.args.TryGet<int>(0)));
        }
    }
    // Showing runs in the reverse order of hiding: 1 then 2 go away, 2 then 1 come back.
    EXPECT_EQ(requests, (std::vector<std::string>{"NBUIHide 1", "NBUIHide 2", "NBUIShow 2", "NBUIShow 1"}));
}

// One way to end the level: the event sent to the script, and the posts it must cause, written in
// the text form that the test builds from the recorder.
struct EndCase {
    const char* event;
    std::vector<std::string> posted;
};

class GameEndTest : public GameLayersTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(GameEndTest, TheLevelEndPostsItsStepsInOrderInOneFrameAndTheSceneIsClearedAFrameLater) {
    engine::GameObject& picture = *harness->Find("Lamp");
    // The lamp serves as the picture in each case, though only WinPictured expects it to be handed
    // on. The reference must not be used after the frames stepped below, because the lamp is gone
    // by then.
    game_test::Machine(*harness, "Script").GetFsm().GetVariables().FindObject("picture")->SetObject(&picture);
    // Empty drag data is enough, as only the cancelling of the drag is checked.
    Nimbo::DragManager::SP().StartDrag(std::make_shared<Nimbo::DragDataInfo>());
    events.Clear();
    Run(GetParam().event);
    EXPECT_FALSE(Nimbo::DragManager::SP().IsDragging()) << "a running drag is cancelled";
    std::vector<std::string> posted;
    // Turns the tags of interest into text with their first argument, so a ban reads "GameTouchBan
    // false" and a panel request "NBUIShow 3". Other tags are skipped and may come in between.
    for (const auto& event : events.All()) {
        if (event.tag == LMEvent::GameTouchBan) posted.push_back(event.tag + (*event.args.TryGet<bool>(0) ? " true" : " false"));
        if (event.tag == LMEvent::LevelWin || event.tag == LMEvent::GameOver) posted.push_back(event.tag);
        if (event.tag == Nimbo::NBUIEvent::UIShow) posted.push_back(event.tag + " " + std::to_string(*event.args.TryGet<int>(0)));
        if (event.tag == Nimbo::NBUIEvent::UIUserData) {
            EXPECT_EQ(event.args.TryGet<engine::GameObject*>(1), &picture);
            posted.push_back(event.tag + " " + std::to_string(*event.args.TryGet<int>(0)));
        }
    }
    EXPECT_EQ(posted, GetParam().posted) << "all before the next frame";
    // The ban posted first is still in force after the last post, so the room takes no clicks
    // while the end is shown.
    EXPECT_FALSE(SceneRaycast());
    harness->Step(2);
    EXPECT_EQ(harness->Find("Lamp"), nullptr) << "GameOver cleared the level";
    // Clearing takes the level's objects but must spare the camera.
    EXPECT_NE(harness->Find("Main Camera"), nullptr);
}

// In the pictured win the user data goes to panel 3 before the request to show it. Losing posts no
// LevelWin and asks for panel 4. The event text becomes the test's name, so it must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    WinAndLose, GameEndTest,
    ::testing::Values(EndCase{"Win", {"GameTouchBan false", "LevelWin", "NBUIShow 3", "GameOver"}},
                      EndCase{"WinPictured", {"GameTouchBan false", "LevelWin", "NBUIUserData 3", "NBUIShow 3", "GameOver"}},
                      EndCase{"Lose", {"GameTouchBan false", "NBUIShow 4", "GameOver"}}),
    [](const ::testing::TestParamInfo<EndCase>& c) { return std::string(c.param.event); });

}  // namespace
