// Mistakes in mini-game content, reported with their file and object when the scene
// loads; the scene still plays.
#include <gtest/gtest.h>

#include "minigames/MinigamesFixture.h"

namespace minigames_test {
namespace {

class ContentChecks : public MinigamesTest {};

// The messages are counted before the first tap, so they can only come from loading the scene. The
// taps then go to the faulty objects, and the saved row must come out of them unchanged.
TEST_F(ContentChecks, EachMistakeIsReportedWhereItIsAndNothingFailsInPlay) {
    // The text has to match in full, numbers included. Row 1 has two starting values, so its valid
    // indices are 0 and 1, and the index 2 of Dial3 is the first one outside.
    const std::vector<std::string> mistakes = {
        "Scenes/Broken.json: Dials: QGamePlayContext: cell 'Dial3' has index 2; row 1 has 2 starting values",
        "Scenes/Broken.json: Reel: CutObjAnimCom: a reel needs its faces and, last, a frame as children; it has 1",
        "Scenes/Broken.json: Stray: PasswordBtn: no PasswordCtrl on its parent object: its presses go nowhere",
        "Scenes/Broken.json: Lock/Slider: PasswordHuakuai: HKpoint is empty: the slider has no stops",
        "Scenes/Broken.json: Lock/Slider: PasswordHuakuai: no btn: nothing moves the slider",
        "Scenes/Broken.json: Lock/Arrow: ExternalBtn: no PasswordBtn on its parent object: the arrow steps no wheel",
    };
    Open("Broken");
    for (const std::string& mistake : mistakes) {
        harness->Logs().Expect(mistake);
        EXPECT_EQ(harness->Logs().Count(mistake), 1) << mistake;
    }
    // Each of the six messages was counted exactly once above, so an equal total leaves no room
    // for a seventh.
    EXPECT_EQ(harness->Logs().Diagnostics().size(), mistakes.size()) << "and nothing else";
    for (const char* target : {"Dials/Dial3", "Reel", "Stray", "Stray/StrayUp", "Lock/Arrow"}) Tap(target);
    EXPECT_EQ(Saved(1), (std::vector<int>{0, 0})) << "a dial outside the row's values changes nothing (the state is stored as it was)";
}

}  // namespace
}  // namespace minigames_test
