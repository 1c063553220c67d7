#pragma once
#include "dialog/IDialogState.h"
#include "dialog/QDialogVo.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace Qiro {

class DialogPanel;

// Typing a line: shows its speaker and portrait and types its text out over its reading
// time (Utils::GetTimeByStr), tags never half shown. The end of the typing, or a tap,
// completes the line (DialogStateOver).
class DialogStateProcess final : public IDialogState {
public:
    explicit DialogStateProcess(QDialogItem item) : mQDialogItem(std::move(item)) {}

    void StartState() override;
    void EndState() override;
    void UpdateState() override;

    const QDialogItem& Item() const { return mQDialogItem; }
    // The running reveal; nullptr once it has ended or been stopped.
    engine::Tween* Typer() const { return mTyperObj.Get(); }

private:
    void UpdateHead(DialogPanel& view) const;

    QDialogItem mQDialogItem;
    engine::Ref<engine::Tween> mTyperObj;
};

}  // namespace Qiro
