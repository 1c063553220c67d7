// A session recorded as a player would play it (the finger goes through the backend's
// input, as the window's mouse does), then the script it wrote replayed by the player.
#include <gtest/gtest.h>

#include <sstream>

#include "GameSession.h"
#include "HeadlessPlayerBackend.h"
#include "Player.h"
#include "RecordingBackend.h"
#include "SessionRecorder.h"
#include "WindowModule.h"
#include "engine/drive/Driver.h"
#include "support/TempFolder.h"

namespace {

class SessionRecorderTest : public ::testing::Test {
protected:
    // Plays `play` on the demo from the Hall with the recorder listening; the script.
    std::string Record(const std::function<void(engine::drive::Driver&)>& play) {
        escape_player::HeadlessPlayerBackend device(540, 960, escape_player::WindowModule::Default());
        escape_player::SessionRecorder recorder("Hall", "en");
        escape_player::RecordingBackend recording(device, recorder);
        escape_player::GameSession game(recording, {testing_support::DemoContent(), data.Path() / "recorded", "Hall",
                                                     engine::SystemLanguage::English});
        EXPECT_TRUE(game.Start()) << game.StartFailure();
        play(game.Driver());
        return recorder.Script();
    }
    // Plays a script on a fresh data folder; the player's exit status, its output in `out`.
    int Replay(const std::string& script, std::string& out) {
        folder.Write("recorded.walk", script);
        std::ostringstream printed, errors;
        const int status = escape_player::RunCommandLine(
            {"escape", "--content", testing_support::DemoContent().string(), "--script", (folder.Path() / "recorded.walk").string()}, printed,
            errors);
        out = printed.str() + errors.str();
        return status;
    }

    testing_support::TempFolder data{"escape-record"};
    testing_support::TempFolder folder{"escape-record-script"};
};

TEST_F(SessionRecorderTest, TapsDragsAndHoldsOnTheObjectsHitReplayToTheSameStates) {
    const std::string script = Record([](engine::drive::Driver& finger) {
        // As the Hall's guide leads: the cabinet (held open), the opener, its close-up, and
        // the opener dragged through the guide's hole onto the envelope.
        for (const auto& outcome : {finger.Wait(3.5f), finger.Tap("NBUICanvas/DialogPanel/Response"), finger.Wait(3),
                                    finger.Tap("NBUICanvas/DialogPanel/Response"), finger.Wait(1), finger.Hold("CabinetLeft", 1.2f),
                                    finger.Wait(1), finger.Tap("LetterOpener"), finger.Wait(0.7f), finger.Tap("bag:1001"), finger.Wait(1),
                                    finger.Tap("ms_dj_feature_root/Features/LetterOpener/Picture/Opener"), finger.Wait(0.5f),
                                    finger.Tap("ms_dj_feature_root/Mask"), finger.Wait(0.5f), finger.Drag("bag:1001", "Envelope"),
                                    finger.Wait(1.5f)}) {
            EXPECT_TRUE(outcome) << outcome.Message();
        }
    });
    for (const char* expected : {"start scene Hall\nlanguage en\n", "\nwait 3.5", "\ntap Response\n",
                                 "\nhold CabinetLeft 1.2", "\ntap LetterOpener\n", "\ntap bag:1001\n", "\ndrag bag:1001 Envelope\n",
                                 "\nexpect scene Hall\n", "\nexpect state CabinetLeft Opened\n", "\nexpect state Envelope Reading\n",
                                 "\nexpect state Hall/LetterOpener Taken\n"}) {
        EXPECT_NE(script.find(expected), std::string::npos) << expected << " in\n" << script;
    }
    std::string out;
    EXPECT_EQ(Replay(script, out), 0) << script << "\n" << out;
}

TEST_F(SessionRecorderTest, ASessionWithoutATouchIsOneWaitAndTheStatesItLeft) {
    const std::string script = Record([](engine::drive::Driver& finger) { EXPECT_TRUE(finger.Wait(2)); });
    EXPECT_EQ(script.find("\ntap"), std::string::npos) << script;
    EXPECT_NE(script.find("\nwait 2.0"), std::string::npos) << script;
    std::string out;
    EXPECT_EQ(Replay(script, out), 0) << script << "\n" << out;
}

}  // namespace
