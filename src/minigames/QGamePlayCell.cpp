/*
 * Links a clickable cell to its puzzle controller: a click is sent as an input, and the display is
 * then given the value read back from the controller, not the input itself.
 */
#include "minigames/QGamePlayCell.h"

#include "minigames/GamePlayInput.h"
#include "minigames/QGamePlayContext.h"

namespace Qiro {

void QGamePlayCell::InitFunc(QGamePlayContext& context, int value) {
    mContext = engine::Ref<QGamePlayContext>(&context);
    if (IGamePlayAddtion* display = gamePlayAddtion.Get()) display->Init(CellInput{index, isUp, value}.ToArgs());
}

void QGamePlayCell::UpdateItem(int value) {
    QGamePlayContext* context = mContext.Get();
    // Until InitFunc has supplied the controller, or once it is gone, input is dropped.
    if (!context) return;
    context->UpdateItem(CellInput{index, isUp, value}.ToArgs());
    // The controller's state machine may have destroyed this cell's display meanwhile.
    if (IGamePlayAddtion* display = gamePlayAddtion.Get()) display->ChangeFunc(CellInput{index, isUp, context->GetValueByIndex(index)}.ToArgs());
}

void QGamePlayCell::OnPointerClick(engine::PointerEventData&) {
    if (isResponseClick) UpdateItem(CellInput::kStep);
}

}  // namespace Qiro
