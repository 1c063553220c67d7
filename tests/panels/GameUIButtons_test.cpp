/*
 * Taps the HUD's stage, tip and menu buttons, or posts the events that steer them, and checks what
 * is visible, which stage the level is on and which UI requests went out in what order. Each test
 * loads the level it needs into the game the fixture has started. Request lists come from the
 * shared recorder, so it is cleared after loading and before the tap under test. The reward for a
 * watched video is given by taking the callback out of the recorded event and calling it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/LMEvent.h"
#include "framework/LMHelpUtils.h"
#include "framework/LMUIConfig.h"
#include "framework/NBEventManager.h"
#include "framework/NBUIEvent.h"
#include "framework/QConst.h"
#include "game/LevelScene.h"
#include "panels/GameUICtrl.h"
#include "panels/PanelsFixture.h"
#include "ui/NBButtonScale.h"
#include "ui/NBUIMananger.h"

using game_test::Post;
using Lumo::LMEvent;
using Lumo::LMUIConfig;
using Qiro::QConst;

namespace {

class GameUIButtonsTest : public panels_test::PanelsTest {
protected:
    // Visibility is asked for the whole hierarchy, so this is also false when only the surrounding
    // box is hidden.
    static bool PreShown() { return Shows(Hud("StageBtnBox/PreStageBtn")); }
    static bool NextShown() { return Shows(Hud("StageBtnBox/NextStageBtn")); }
    static bool BoxShown() { return Shows(Hud("StageBtnBox")); }
    // Needs a level with an object named Level that carries a LevelScene, as the lookup gives null
    // when there is none.
    int Stage() const { return harness->Find("Level")->GetComponent<Qiro::LevelScene>()->CurStage(); }
    static Qiro::GameUICtrl& Ctrl() { return *Nimbo::NBUIMananger::SP().GetUICtrl<Qiro::GameUICtrl>(LMUIConfig::GameUI); }
    // The UI requests posted since the recorder was last cleared, as "show 11", "hide 2".
    std::vector<std::string> Requests() const {
        std::vector<std::string> out;
        for (const auto& posted : events.All()) {
            if (posted.tag == Nimbo::NBUIEvent::UIShow) out.push_back("show " + std::to_string(*posted.args.TryGet<int>(0)));
            if (posted.tag == QConst::E_UpdateADCallBack) out.push_back("video " + std::to_string(*posted.args.TryGet<int>(1)));
            if (posted.tag == QConst::E_UnSelectBagItem) out.push_back("unselect");
        }
        return out;
    }
};

TEST_F(GameUIButtonsTest, TheStageButtonsFollowTheStageAndALevelOfOneStageShowsNeither) {
    Load("Stages");
    // Each button shows only while there is a stage in its direction: next alone on 1, both on 2,
    // previous alone on 3.
    EXPECT_FALSE(PreShown()) << "stage 1 of 3";
    EXPECT_TRUE(NextShown());
    Tap(Hud("StageBtnBox/NextStageBtn"));
    EXPECT_EQ(Stage(), 2);
    EXPECT_TRUE(PreShown());
    EXPECT_TRUE(NextShown());
    Tap(Hud("StageBtnBox/NextStageBtn"));
    EXPECT_EQ(Stage(), 3);
    EXPECT_TRUE(PreShown());
    EXPECT_FALSE(NextShown());
    Tap(Hud("StageBtnBox/PreStageBtn"));
    EXPECT_EQ(Stage(), 2);
    // Three taps made three posts. The argument is the direction of the step, so the last one,
    // from the previous button, carries -1.
    ASSERT_EQ(events.Count(LMEvent::ChangeStage), 3);
    EXPECT_EQ(events.Last(LMEvent::ChangeStage)->args.TryGet<int>(0), -1);

    // Positions the stage flow never sends hide both, as the level of one stage does.
    for (int position : {5, -2, -1}) {
        // Stage 2 left both buttons showing, so 5 really has to hide them; -2 and -1 then check
        // that they stay hidden.
        Post(LMEvent::LMUI_GameUI_UpdateStageBtn, {position});
        EXPECT_FALSE(PreShown()) << position;
        EXPECT_FALSE(NextShown()) << position;
    }
    Load("Other");
    EXPECT_FALSE(PreShown());
    EXPECT_FALSE(NextShown());
}

TEST_F(GameUIButtonsTest, TheStageBoxHidesAtTheClickAndShowsOnlyOnceEveryReasonHasCleared) {
    Load("Wiped");
    ASSERT_TRUE(BoxShown());
    // The second argument names a reason for hiding the box: false sets that reason and true
    // clears it. The box shows only when no reason is left.
    Post(LMEvent::LMUI_GameUI_VisbleStageBtnBox, {false, Lumo::LMHelpUtils::StageVisbleBox_Camera_Mask});
    EXPECT_FALSE(BoxShown()) << "a camera close-up hides it";
    Post(LMEvent::LMUI_GameUI_VisbleStageBtnBox, {true, Lumo::LMHelpUtils::StageVisbleBox_Camera_Mask});
    ASSERT_TRUE(BoxShown());

    // The wipe moves the camera only at its middle, which reports the switch's reason clear.
    Tap(Hud("StageBtnBox/NextStageBtn"));
    EXPECT_FALSE(BoxShown()) << "hidden from the click on";
    EXPECT_EQ(Ctrl().VisbleTag(), Lumo::LMHelpUtils::StageVisbleBox_Switch_Mask);
    // Set while the switch is still running, so two reasons are now held together.
    Post(LMEvent::LMUI_GameUI_VisbleStageBtnBox, {false, Lumo::LMHelpUtils::StageVisbleBox_Camera_Mask});
    // Sent by hand instead of waiting for the wipe. It clears the switch's reason alone, so the
    // tag goes from both reasons to the camera's, and the box stays hidden until that one is
    // cleared too.
    harness->Find("Level")->SendMessage("TransformMiddle");
    EXPECT_FALSE(BoxShown()) << "the camera's reason is still set";
    EXPECT_EQ(Ctrl().VisbleTag(), Lumo::LMHelpUtils::StageVisbleBox_Camera_Mask);
    Post(LMEvent::LMUI_GameUI_VisbleStageBtnBox, {true, Lumo::LMHelpUtils::StageVisbleBox_Camera_Mask});
    EXPECT_TRUE(BoxShown());
    EXPECT_EQ(Stage(), 3);
}

TEST_F(GameUIButtonsTest, ATouchBanDisablesTheStageButtonsWithoutHidingThem) {
    Load("Stages");
    Post(LMEvent::GameTouchBan, {false});
    auto& next = *Part(Hud("StageBtnBox/NextStageBtn")).GetComponent<Nimbo::NBButtonScale>();
    EXPECT_FALSE(next.interactable());
    EXPECT_TRUE(NextShown());
    harness->TapObject(Hud("StageBtnBox/NextStageBtn"));
    // The same two frames that Tap steps, so a click that was not stopped would have changed the
    // stage by now.
    harness->Step(2);
    EXPECT_EQ(Stage(), 1) << "the click reached nothing";
    EXPECT_EQ(events.Count(LMEvent::ChangeStage), 0);
    Post(LMEvent::GameTouchBan, {true});
    Tap(Hud("StageBtnBox/NextStageBtn"));
    EXPECT_EQ(Stage(), 2);
}

TEST_F(GameUIButtonsTest, TheTipAsksForAVideoUntilTheAnswerIsUnlockedAndThenOpensTheAnswer) {
    Load("Other");
    events.Clear();
    Tap(Hud("TipBtn"));
    EXPECT_EQ(Requests(), (std::vector<std::string>{"show 11", "show 11", "video 0", "unselect"})) << "loaded, then shown";
    // Asking for the video unlocks nothing; that is left to the callback.
    EXPECT_FALSE(Progress().IsLabelAnswer());

    // The video-tip panel runs the callback once the video has been watched.
    Nimbo::NBEventCallback reward;
    ASSERT_TRUE(events.Last(QConst::E_UpdateADCallBack)->args.Read(QConst::E_UpdateADCallBack, reward));
    ASSERT_TRUE(reward);
    events.Clear();
    reward();
    EXPECT_EQ(Requests(), (std::vector<std::string>{"show 6", "show 6"}));
    EXPECT_EQ(UserData()["IsLabelAnswer"], true) << "stored at once";

    events.Clear();
    Tap(Hud("TipBtn"));
    // Panel 6 was loaded when the reward ran, so one request is enough now, where its first
    // opening took two.
    EXPECT_EQ(Requests(), (std::vector<std::string>{"show 6"})) << "no video, and the bag keeps its selection";
}

TEST_F(GameUIButtonsTest, TheMenuOpensTheSettingsUnderTheHudAndDeselectsTheBag) {
    Load("Other");
    // Cleared after the load so that the list holds only what the tap causes.
    events.Clear();
    Tap(Hud("MenuBtn"));
    EXPECT_EQ(Requests(), (std::vector<std::string>{"show 7", "show 7", "unselect"})) << "loaded, then shown";
    EXPECT_TRUE(Shows(Hud("SetUpPanel"))) << "adopted by the HUD";
    const engine::Vector3 at = Part(Hud("SetUpPanel")).GetTransform().GetLocalPosition();
    EXPECT_NEAR(at.x, 0, 1e-4f) << "its own placement, under the HUD";
    EXPECT_NEAR(at.y, 0, 1e-4f);
}

}  // namespace
