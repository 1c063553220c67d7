#pragma once
#include "hints/GuidePanel.h"
#include "ui/NBUICtrlTemplate.h"

namespace Qiro {

// The guide panel's controller (UI id 9): the plain controller of a linked view.
class GuidePanelCtrl final : public Nimbo::NBUICtrlTemplate<GuidePanel> {
public:
    using NBUICtrlTemplate::NBUICtrlTemplate;
};

}  // namespace Qiro
