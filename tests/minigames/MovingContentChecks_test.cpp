// Mistakes in the content of the tower, the jigsaw and a slider, reported with their file and
// object when the scene loads; the scene still plays.
#include <gtest/gtest.h>

#include "minigames/MovingFixture.h"

namespace minigames_test {
namespace {

class MovingContentChecks : public MovingTest {};

TEST_F(MovingContentChecks, EachMistakeIsReportedWhereItIsAndNothingFailsInPlay) {
    const std::vector<std::string> mistakes = {
        "Scenes/Broken.json: Tower: QHanoiManager: itemArray is empty: there are no discs to move",
        "Scenes/Broken.json: Tower: QHanoiManager: initColumnIndex 5 is not a pillar (0 to 2): the discs start on pillar 0",
        "Scenes/Broken.json: Tower: QHanoiManager: pillarRootPos has 2 pillars, not 3: the tower is not set up",
        "Scenes/Broken.json: Picture: PintuManager: no QGamePlayContext of GamePinTu with mtIndex 21 on it or above: swaps are not stored or judged",
        "Scenes/Broken.json: Picture: PintuManager: 4 slots for 3 pieces (PintuItem children)",
        "Scenes/Broken.json: Picture: PintuManager: InitPosArray of row 21 does not fit: piece 0 lies in two slots",
        "Scenes/Broken.json: Picture/Piece2: PintuItem: no row 99 in Configs/BagItemCfg: the piece cannot be dragged",
        "Scenes/Broken.json: Rail: Level7_MoveByMouse: minX 2 is above maxX 1: the slider is held at maxX",
        // What the game does about them as the room starts.
        "QHanoiManager on 'Tower': pillarRootPos needs 3 pillars; the tower is not set up",
        "PintuManager on 'Picture': the layout of puzzle 21 does not fit its pieces (piece 0 lies in two slots); repaired",
    };
    Open("Broken", mistakes);
    for (const std::string& mistake : mistakes) EXPECT_EQ(harness->Logs().Count(mistake), 1) << mistake;
    EXPECT_EQ(harness->Logs().Diagnostics().size(), mistakes.size()) << "and nothing else";

    Drag("Tower/Pillar0", "Tower/Pillar1");
    Drag("Rail", "Tower/Pillar1");
    EXPECT_FLOAT_EQ(Object("Rail").GetTransform().GetPosition().x, 1);
    Drag("Picture/Piece2", "Picture/Piece0");  // no row: no drag
    EXPECT_NE(harness->Find("Picture/Piece2"), nullptr);
    Drag("Picture/Piece1", "Picture/Piece0");  // swapped, with nothing to report to
    std::vector<std::string> order;
    for (const auto& child : Object("Picture").GetChildren()) order.push_back(child->GetName());
    EXPECT_EQ(order, (std::vector<std::string>{"Piece1", "Piece2", "Piece0"})) << "laid out 0, 2, 1, then slots 2 and 0 swapped";
    EXPECT_EQ(Saved(21), (std::vector<int>{0, 2, 1})) << "the repaired layout, unchanged without a controller";
}

}  // namespace
}  // namespace minigames_test
