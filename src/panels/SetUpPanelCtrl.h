#pragma once
#include "panels/SetUpPanel.h"
#include "ui/NBUICtrlTemplate.h"

namespace Qiro {

// The settings panel's controller (UI id 7), opened by the HUD's menu button. Each show
// sets the toggle to the stored sound setting and zooms the body in (scale 0 to 1 in
// 0.3 s, overshooting: OutBack). The toggle switches the sound off and on (stored in the
// progress record and applied to the music and the sounds at once), the answer button
// closes the panel and leads to the walkthrough answer as the HUD's tip button does, and
// home goes back to the title screen, whose Start resumes the stored level.
class SetUpPanelCtrl : public Nimbo::NBUICtrlTemplate<SetUpPanel> {
public:
    static constexpr float kZoomSeconds = 0.3f;

    using NBUICtrlTemplate::NBUICtrlTemplate;

    void created() override;
    void destoryed() override;
    void showed() override;

    void OnClickHome();
    void OnClickSound(bool off);
    void OnClickAnswer();
};

}  // namespace Qiro
