#pragma once
// QGamePlayCell: one cell of a rule puzzle, somewhere below its QGamePlayContext.
//
// Content (the object also needs a collider to be clicked):
//   "index"            its position in the puzzle's arrays (InitIntArray, AnswerIntArray)
//   "isUp"             a click steps a dial up (true) or down
//   "isResponseClick"  false: clicks do nothing (default true)
//   "gamePlayAddtion"  the display showing its value: GamePlayAddtion_ShowHide,
//                      GamePlayAddtion_Trans or CutObjAnimCom, e.g.
//                      { "object": "Drawer/Reel1", "component": "CutObjAnimCom" }
// A click is the input "step one symbol" (value -1). The message "UpdateItem" with a
// value sends that value instead (a sequence puzzle's bell, say).
#include "engine/core/Ref.h"
#include "minigames/QIGamePlayCell.h"

namespace Qiro {

class QGamePlayContext;

class QGamePlayCell : public QIGamePlayCell {
public:
    engine::Ref<QGamePlayContext> mContext;
    bool isUp = false;
    bool isResponseClick = true;

    // Called by the controller at its start with the cell's starting value.
    void InitFunc(QGamePlayContext& context, int value);
    void ResetFunc(int /*index*/) override {}
    // Sends the cell input (index, isUp, value) to the controller, then shows the value.
    void UpdateItem(int value) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
};

}  // namespace Qiro
