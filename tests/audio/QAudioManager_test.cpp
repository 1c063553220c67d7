/*
 * Posts music cuts as events and checks, by stepping the harness clock, which clip plays when. A
 * living QAudioManager hears a cut, stores its three arguments, plays the clip and starts a wait
 * as long as that clip; when the wait ends, the stored next music starts looping. The wait runs on
 * the host component if the manager was given one, otherwise on the director. BG1 is already
 * playing when a test begins, so it is the baseline for cuts that must change nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AudioFixture.h"
#include "audio/QAudioManager.h"
#include "engine/core/SceneManager.h"
#include "framework/NBDirector.h"
#include "framework/NBEventManager.h"
#include "framework/QConst.h"

using audio_test::AudioGame;
using Names = std::vector<std::string>;
using Qiro::QAudioManager;

namespace {

// Stands in for the game root: a component whose object runs the waits.
class Host : public engine::Component {};

void Cut(const std::string& music, bool loop, const std::string& next) {
    Nimbo::NBEventManager::SP().ExecuteEvent(Qiro::QConst::E_CutBgMusic, Nimbo::NBEventArgs{music, loop, next});
}

class QAudioManagerTest : public ::testing::Test {
protected:
    QAudioManagerTest() {
        engine::GameObject& root = engine::GameObject::Create("GameRoot");
        // The root outlives scene loads, so a wait running on its component is not cut short by
        // one.
        engine::Object::DontDestroyOnLoad(&root);
        host = &root.AddComponent<Host>();
    }

    AudioGame game;
    Host* host = nullptr;
};

TEST_F(QAudioManagerTest, ACutToA35SecondClipGoesOnWithTheNextMusicLooping35SecondsLater) {
    QAudioManager cuts(host);
    Cut("Audio/Cut", false, "BG1");
    EXPECT_EQ(cuts.GetStrName(), "Audio/Cut");
    EXPECT_FALSE(cuts.GetIsLoop());
    EXPECT_EQ(cuts.GetNextMusic(), "BG1");
    EXPECT_EQ(AudioGame::Playing(), Names{"Cut"});
    EXPECT_FALSE(AudioGame::Voice("Cut")->loop);

    // Stopping one frame short and then taking a single step pins the switch to the frame at 3.5
    // s.
    game.Harness().StepSeconds(3.5f - AudioGame::kFrame);
    EXPECT_EQ(AudioGame::Playing(), Names{"Cut"});
    game.Harness().Step();
    EXPECT_EQ(AudioGame::Playing(), Names{"BG1"}) << "3.5 s after the cut";
    EXPECT_TRUE(AudioGame::Voice("BG1")->loop);
    EXPECT_EQ(game.Audio().GetNowBgMusicName(), "BG1");
    game.Harness().StepSeconds(10);
    EXPECT_EQ(AudioGame::Playing(), Names{"BG1"});
}

TEST_F(QAudioManagerTest, AWaitStillRunningWhenAnotherCutArrivesSwitchesToTheLatestNextMusic) {
    QAudioManager cuts(host);
    Cut("Audio/Cut", false, "BG1");  // its wait ends at 3.5 s
    game.Harness().StepSeconds(2);
    Cut("Audio/Short", false, "Audio/BG2");  // 2 s: its wait ends at 4 s
    EXPECT_EQ(AudioGame::Playing(), Names{"Short"});
    // At 3.5 s the first wait ends while the second has 0.5 s left. Both read the same stored next
    // music, so BG2 starts now and BG1 is skipped.
    game.Harness().StepSeconds(1.5f);
    EXPECT_EQ(AudioGame::Playing(), Names{"BG2"}) << "the first wait plays the music stored last";
    const engine::VoiceId bg2 = AudioGame::Voice("BG2")->id;
    // This runs to 4.5 s, past the second wait's end at 4 s. A restart would give BG2 a new voice
    // id.
    game.Harness().StepSeconds(1);
    EXPECT_EQ(AudioGame::Playing(), Names{"BG2"});
    EXPECT_EQ(AudioGame::Voice("BG2")->id, bg2) << "the second wait finds it playing and does not restart it";
}

TEST_F(QAudioManagerTest, ACutToTheMusicAlreadyPlayingKeepsItAndStillGoesOnAfterItsLength) {
    QAudioManager cuts(host);
    const engine::VoiceId bg1 = AudioGame::Voice("BG1")->id;
    Cut("BG1", true, "Audio/Short");
    EXPECT_EQ(AudioGame::Voice("BG1")->id, bg1);
    // The wait is as long as BG1 although the cut did not restart it, and the loop flag does not
    // prevent it from ending.
    game.Harness().StepSeconds(4);
    EXPECT_EQ(AudioGame::Playing(), Names{"Short"});
    EXPECT_TRUE(AudioGame::Voice("Short")->loop) << "the next music always loops";
}

TEST_F(QAudioManagerTest, WithoutAGameRootTheDirectorRunsTheWaitAcrossASceneLoad) {
    QAudioManager cuts;
    Cut("Audio/Cut", false, "BG1");
    ASSERT_TRUE(Nimbo::NBDirector::SP()->LoadScene("Second"));
    game.Harness().Step();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().GetName(), "Second");
    game.Harness().StepSeconds(3.5f);
    EXPECT_EQ(AudioGame::Playing(), Names{"BG1"});
}

TEST_F(QAudioManagerTest, TheWaitEndsWithTheGameRootAndWithTheManager) {
    {
        QAudioManager cuts(host);
        // Looping keeps the 3.5 s clip playing through the 5 s below.
        Cut("Audio/Cut", true, "BG1");
        engine::Object::Destroy(&host->GetGameObject());
        game.Harness().StepSeconds(5);
        EXPECT_EQ(AudioGame::Playing(), Names{"Cut"}) << "no root, no wait";
    }
    {
        // The host went with its root, so this manager takes none. It leaves its scope with its 2
        // s wait pending.
        QAudioManager cuts;
        Cut("Audio/Short", true, "Audio/BG2");
    }
    game.Harness().Step();
    EXPECT_EQ(Nimbo::NBEventManager::SP().GetHandlerCount(Qiro::QConst::E_CutBgMusic), 0u) << "it stops listening";
    game.Harness().StepSeconds(5);
    EXPECT_EQ(AudioGame::Playing(), Names{"Short"}) << "a wait of a manager that has gone does nothing";
    Cut("Audio/Cut", false, "BG1");
    EXPECT_EQ(AudioGame::Playing(), Names{"Short"});
}

TEST_F(QAudioManagerTest, WrongArgumentsAreADebugLineAndChangeNothing) {
    QAudioManager cuts(host);
    Nimbo::NBEventManager::SP().ExecuteEvent(Qiro::QConst::E_CutBgMusic, Nimbo::NBEventArgs{std::string("Audio/Cut"), false});
    // The first event lacks the next music and this one has an int where the loop flag belongs, so
    // each leaves one log line.
    Nimbo::NBEventManager::SP().ExecuteEvent(Qiro::QConst::E_CutBgMusic, Nimbo::NBEventArgs{std::string("Audio/Cut"), 1, "BG2"});
    EXPECT_EQ(game.Harness().Logs().Count("event 'E_CutBgMusic'"), 2);
    EXPECT_EQ(cuts.GetStrName(), "");
    EXPECT_EQ(AudioGame::Playing(), Names{"BG1"});
}

}  // namespace
