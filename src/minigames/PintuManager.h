#pragma once
// PintuManager: a jigsaw, on the root object whose children are its pieces.
//
// Content:
//   "mtIndex"              the puzzle's row in Configs/MTAnswerCfg: InitPosArray is the
//                          starting layout (for each slot, row by row from the top left,
//                          the piece that lies there), AnswerIntArray the solved one; keep
//                          InitIntArray equal to InitPosArray. Also the key of the saved
//                          layout
//   "lineNum", "colNum"    columns and rows of the grid
//   "cellWide", "cellHigh" the size of a cell, in the root's local units
//   "cutLineNumArr", "offsetX"  columns from this index on are shifted right by offsetX
//   "cutColNumArr", "offsetY"   rows from this index on are shifted down by offsetY
//   "mCustomPosArray"      optional anchors (transforms) used instead of the grid
// The pieces are the root's children, nothing else, in the order of the piece numbers:
// each has a PintuItem with "ItemID", a row of the bag item table whose IconUrl is the
// picture dragged and whose UseTarget names the pieces it may be dropped on, and a
// SpriteRenderer and a collider. A puzzle controller (QGamePlayContext, "GamePinTu", the
// same mtIndex) on the root or above it judges the layout after every swap and switches
// its own machine to "S_Win".
// A layout that is not one of the pieces (too short or long, a piece twice, a number that
// is no piece) is repaired with a warning: each piece keeps the first slot it is given and
// the pieces left over fill the empty slots in order; the controller then plays from the
// repaired layout. Custom anchors follow the layout as the grid does.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Qiro {

class PintuItem;

class PintuManager : public engine::Component {
public:
    int mtIndex = 0;
    int lineNum = 0;
    int colNum = 0;
    float cellWide = 0;
    float cellHigh = 0;
    int cutLineNumArr = 0;
    float offsetX = 0;
    int cutColNumArr = 0;
    float offsetY = 0;
    std::vector<engine::Ref<engine::Transform>> mCustomPosArray;

    // [column][row]
    std::vector<std::vector<engine::Vector2>> mPosArray;
    std::vector<int> initIndexArray;
    std::vector<engine::Ref<PintuItem>> mPintuItemArray;

    void Awake() override;

    // The layout of `pieceCount` pieces nearest to `layout`, and why it differs (empty when
    // it does not).
    static std::vector<int> Repaired(const std::vector<int>& layout, int pieceCount, std::string& problem);
    // The layout the room starts from: the saved one, else the row's InitPosArray, repaired.
    std::vector<int> StartLayout(std::string& problem) const;
    // The pieces under the root, in hierarchy order.
    std::vector<PintuItem*> Pieces() const;
    void InitPosInfo();
    void InitItemPos();
};

}  // namespace Qiro
