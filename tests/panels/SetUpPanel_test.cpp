/*
 * Opens the settings panel from the HUD's menu and checks its opening zoom, its sound toggle, its
 * answer button and its way home. Settings are checked in three places: on the panel, in the audio
 * manager and in the stored user data. A second start on the same data folder then shows that they
 * last. A level has to be entered before the menu can be opened, and again after each restart,
 * since a start leads back to the fixture's first scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/NBAudioManager.h"
#include "engine/core/SceneManager.h"
#include "framework/NBUIEvent.h"
#include "framework/QConst.h"
#include "panels/PanelsFixture.h"
#include "ui/NBButtonToggle.h"

using Qiro::QConst;

namespace {

// The settings panel, opened from the HUD's menu in the fixture's level "Other" (level 2),
// reached from the title as a player reaches it.
class SetUpPanelTest : public panels_test::PanelsTest {
protected:
    SetUpPanelTest() { Enter(); }

    // Goes through the scene-change event and not through Load, so the change runs with its fade,
    // and two seconds give it time to finish.
    void Enter() {
        game_test::Post(QConst::E_ChangeScene, {2});
        harness->StepSeconds(2);
    }
    // The extra 0.4 seconds outlast the zoom of a third of a second, so later taps meet the body
    // at its full size.
    void OpenMenu() {
        Tap(Hud("MenuBtn"));
        harness->StepSeconds(0.4f);
    }
    static std::string Panel(std::string_view part) { return Hud("SetUpPanel/Box/") + std::string(part); }
    static bool ToggleOff() { return Part(Panel("SoundToggle")).GetComponent<Nimbo::NBButtonToggle>()->isDisable(); }
    static std::string Scene() { return engine::SceneManager::GetActiveScene().GetName(); }
    static Nimbo::NBAudioManager& Audio() { return *Nimbo::NBAudioManager::SP(); }
};

TEST_F(SetUpPanelTest, TheBodyZoomsInOvershootingForAThirdOfASecondAtEveryShow) {
    // The second round shows that the zoom starts small again and does not keep the scale of 1
    // that the first one ended with.
    for (int show = 0; show < 2; ++show) {
        // The fixture's Tap would step two more frames before the scale could be read, and the
        // small start would be missed.
        ASSERT_TRUE(harness->Drive().Tap(Hud("MenuBtn")));
        const engine::Transform& box = Part(Hud("SetUpPanel/Box")).GetTransform();
        float largest = box.GetLocalScale().x;
        EXPECT_LT(largest, 0.3f) << "it starts small";
        // The largest scale is gathered frame by frame because the overshoot is gone by the end:
        // the peak must pass 1.02 although the last value is 1.
        for (int frame = 0; frame < 30; ++frame) {
            harness->Step();
            largest = std::max(largest, box.GetLocalScale().x);
        }
        EXPECT_GT(largest, 1.02f) << "overshoots before settling";
        EXPECT_NEAR(box.GetLocalScale().x, 1.0f, 1e-5f);
        EXPECT_NEAR(box.GetLocalScale().y, 1.0f, 1e-5f);
        harness->Tap({20, 900});
        harness->Step();
        ASSERT_FALSE(Shows(Hud("SetUpPanel"))) << "a tap beside the body closes it";
    }
}

TEST_F(SetUpPanelTest, TheSoundToggleIsStoredAndAppliedAtOnceAndShownAtTheNextOpening) {
    OpenMenu();
    EXPECT_FALSE(ToggleOff());
    Tap(Panel("SoundToggle"));
    EXPECT_TRUE(ToggleOff());
    EXPECT_EQ(Audio().GetMusicVolume(), 0);
    EXPECT_EQ(Audio().GetSoundVolume(), 0);
    // The flag is true when the sound is off: it goes with a volume of 0 here and is false again
    // with 60 below.
    EXPECT_EQ(UserData()["IsSound"], true);
    EXPECT_EQ(UserData()["SoundVolume"], 0);

    Start();
    // Checked before the level is entered and the panel opened, so the volume must have come from
    // the stored setting at the start itself.
    EXPECT_EQ(Audio().GetMusicVolume(), 0) << "muted again at the next start";
    Enter();
    OpenMenu();
    EXPECT_TRUE(ToggleOff()) << "the panel shows the stored setting";
    Tap(Panel("SoundToggle"));
    EXPECT_EQ(Audio().GetMusicVolume(), 60);
    EXPECT_EQ(Audio().GetSoundVolume(), 60);
    EXPECT_EQ(UserData()["IsSound"], false);
    EXPECT_EQ(UserData()["SoundVolume"], 60);
}

TEST_F(SetUpPanelTest, TheAnswerButtonClosesThePanelAndAsksForAVideoUntilTheAnswerIsUnlocked) {
    // Hides are listed too, because the settings panel must close before the next panel is asked
    // for. The recorder is read at each call, so a clear beforehand limits the list.
    auto requests = [this] {
        std::vector<std::string> out;
        for (const auto& posted : events.All()) {
            if (posted.tag == Nimbo::NBUIEvent::UIShow) out.push_back("show " + std::to_string(*posted.args.TryGet<int>(0)));
            if (posted.tag == Nimbo::NBUIEvent::UIHide) out.push_back("hide " + std::to_string(*posted.args.TryGet<int>(0)));
            if (posted.tag == QConst::E_UpdateADCallBack) out.push_back("video " + std::to_string(*posted.args.TryGet<int>(1)));
            if (posted.tag == QConst::E_UnSelectBagItem) out.push_back("unselect");
        }
        return out;
    };
    OpenMenu();
    // Drops the requests made by opening the menu, which would otherwise stand at the head of the
    // list.
    events.Clear();
    Tap(Panel("AnswerBtn"));
    EXPECT_EQ(requests(), (std::vector<std::string>{"hide 7", "show 11", "show 11", "video 0", "unselect"}));
    EXPECT_FALSE(Shows(Hud("SetUpPanel")));
    Nimbo::NBEventCallback reward;
    ASSERT_TRUE(events.Last(QConst::E_UpdateADCallBack)->args.Read(QConst::E_UpdateADCallBack, reward));
    events.Clear();
    reward();
    EXPECT_EQ(requests(), (std::vector<std::string>{"show 6", "show 6"}));
    EXPECT_EQ(UserData()["IsLabelAnswer"], true);
    // The answer panel the reward opened is closed before the menu opens again.
    Nimbo::NBEventManager::SP().ExecuteEvent(Nimbo::NBUIEvent::UIHide, {Lumo::LMUIConfig::AnswerPanel});

    OpenMenu();
    events.Clear();
    Tap(Panel("AnswerBtn"));
    // Panel 6 was already loaded by the reward, so it is asked for once, and neither a video nor a
    // deselection comes with it.
    EXPECT_EQ(requests(), (std::vector<std::string>{"hide 7", "show 6"})) << "unlocked: the answer at once";
}

TEST_F(SetUpPanelTest, HomeGoesBackToTheTitleWhoseStartResumesTheLevel) {
    OpenMenu();
    Tap(Panel("HomeBtn"));
    harness->Step(2);
    EXPECT_EQ(Scene(), "Welcome");
    EXPECT_FALSE(Shows("NBUICanvas/GameUI")) << "the HUD went with the level, and the settings with it";
    // This game has not accepted the agreement yet, so the box has to be answered before the start
    // button is tapped.
    Tap("Canvas/Agreement/Agree");
    Tap("Canvas/StartButton");
    harness->StepSeconds(2);
    // The test names no level here: the title's start finds its own way back to the one that was
    // left.
    EXPECT_EQ(Scene(), "Other");
    OpenMenu();
    EXPECT_TRUE(Shows(Hud("SetUpPanel"))) << "a fresh settings view under the fresh HUD";
}

}  // namespace
