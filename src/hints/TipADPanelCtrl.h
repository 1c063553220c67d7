#pragma once
#include <string_view>

#include "framework/NBEventArgs.h"
#include "framework/NBEventValue.h"
#include "hints/TipADPanel.h"
#include "hints/TipType.h"
#include "ui/NBUICtrlTemplate.h"

namespace Qiro {

// The video-tip panel's controller (UI id 11). Openers show the panel, then post
// "E_UpdateADCallBack" [callback or none, TipType]: the callback (kept until the next
// opener gives another) runs when a rewarded video has paid out, and the question follows
// the type. Yes asks AdsUtils for a video; a reward closes the panel after the callback,
// a video without one leaves the panel open, as does a video that never reports (the ads
// layer tells the player itself when there is none). It listens from its creation at
// launch, so an opener may post before the view exists.
class TipADPanelCtrl final : public Nimbo::NBUICtrlTemplate<TipADPanel> {
public:
    explicit TipADPanelCtrl(Nimbo::NBUIVo uivo);
    ~TipADPanelCtrl() override;

    void created() override;
    void destoryed() override;

    // "E_UpdateADCallBack".
    void UpdateCallBack(const Nimbo::NBEventArgs& args);
    // The yes button: a rewarded video, whose result goes to OnVideoResult.
    void ClickYes();
    // True: the callback runs, then the panel closes; false: the panel stays.
    void OnVideoResult(bool rewarded);

    // The question for `type` in the system language `lang`; empty for a value that is
    // no TipType.
    static std::string_view Question(int type, std::string_view lang);
    bool HasCallBack() const { return static_cast<bool>(mCallBack); }
    // The question shown, kept for a view made after the type was set.
    const std::string& QuestionText() const { return mQuestion; }

private:
    void ShowQuestion() const;

    Nimbo::NBEventCallback mCallBack;
    std::string mQuestion;
};

}  // namespace Qiro
