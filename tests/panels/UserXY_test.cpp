/*
 * Checks the title's agreement box: accepting stores the answer, refusing quits without writing,
 * and the links open pages that lead to the full texts. What lasts is tested by starting the game
 * again on the same data folder, which stays with the test while the harness is replaced.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "panels/PanelsFixture.h"
#include "panels/UserXY.h"
#include "support/framework/SaveFiles.h"

namespace {

constexpr const char* kBox = "Canvas/Agreement";

// The fixture's title with its agreement box, on a data folder of the test's.
class UserXYTest : public panels_test::PanelsTest {
protected:
    // The base constructor has already started a game on its default scene; this replaces it with
    // one that starts at the title, on the same folder.
    UserXYTest() { Start("Welcome"); }
    static std::string In(std::string_view part) { return std::string(kBox) + "/" + std::string(part); }
};

TEST_F(UserXYTest, AgreeingStoresTheAcceptanceAndTheBoxIsNotAskedAgainAfterARestart) {
    ASSERT_TRUE(Shows(kBox)) << "asked on a new game";
    EXPECT_FALSE(Shows(In("AgreementPage")));
    EXPECT_FALSE(Shows(In("PrivacyPage")));
    EXPECT_EQ(UserData()["AcceptUserAgreement"], false);
    Tap(In("Agree"));
    EXPECT_FALSE(Shows(kBox));
    EXPECT_EQ(UserData()["AcceptUserAgreement"], true) << "stored at once";
    // The second start checks that the first one did not itself lose the stored answer.
    for (int start = 0; start < 2; ++start) {
        Start("Welcome");
        EXPECT_FALSE(Shows(kBox)) << "start " << start;
    }
    Progress().ResetProgress();
    Start("Welcome");
    EXPECT_FALSE(Shows(kBox)) << "a reset keeps the acceptance";
}

TEST_F(UserXYTest, RefusingQuitsAndLeavesTheRecordWholeSoTheNextStartAsksAgain) {
    const std::optional<std::string> before = testing_support::ReadSaveFile(data.Path(), Qiro::QConst::O_GameSaveDataPath, game_test::kFixtureKey);
    // Without a record to begin with, two missing ones would compare equal and the check below
    // would prove nothing.
    ASSERT_TRUE(before);
    // The player stops after this frame, with no failure: it exits with status 0.
    harness->TapObject(In("Refuse"));
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    EXPECT_FALSE(harness->Runtime().Frame());
    EXPECT_EQ(engine::Application::GetFailure(), "");
    EXPECT_EQ(testing_support::ReadSaveFile(data.Path(), Qiro::QConst::O_GameSaveDataPath, game_test::kFixtureKey), before)
        << "nothing was written";
    Start("Welcome");
    // The request to quit must not carry over into the next game of the same process.
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    EXPECT_TRUE(Shows(kBox)) << "asked again";
}

TEST_F(UserXYTest, TheLinksShowTheirPagesWhichOpenTheFullTextsOnline) {
    Tap(In("AgreementLink"));
    EXPECT_TRUE(Shows(In("AgreementPage")));
    Tap(In("AgreementPage/Online"));
    Tap(In("AgreementPage/Back"));
    EXPECT_FALSE(Shows(In("AgreementPage")));
    Tap(In("PrivacyLink"));
    EXPECT_TRUE(Shows(In("PrivacyPage")));
    Tap(In("PrivacyPage/Online"));
    Tap(In("PrivacyPage/Back"));
    // One address for each Online tap, in the order tapped; showing a page or going back opens
    // nothing.
    EXPECT_EQ(harness->Backend().GetOpenedURLs(),
              (std::vector<std::string>{"https://fixture.example.com/agreement", "https://fixture.example.com/privacy"}));
    EXPECT_TRUE(Shows(kBox)) << "still to be answered";

    // Ids other than the two pages do nothing; an address that is not a web page is refused.
    Qiro::UserXY& box = *Part(kBox).GetComponent<Qiro::UserXY>();
    box.Click(3);
    box.OpenPage(0);
    box.yhxyUrl = "file:///etc/passwd";
    // The expected line is announced before the call that logs it.
    harness->Logs().Expect("channel link: refused 'file:///etc/passwd'");
    box.OpenPage(1);
    // Still the two from the taps, so neither the unknown ids nor the refused address reached the
    // backend.
    EXPECT_EQ(harness->Backend().GetOpenedURLs().size(), 2u);
}

}  // namespace
