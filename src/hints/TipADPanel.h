#pragma once
#include "engine/core/Ref.h"
#include "ui/NBUIBaseView.h"

namespace engine {
class Text;
}

namespace Nimbo {
class NBButtonScale;
}

namespace Qiro {

// The video-tip panel's view (UI id 11): the question whether to watch a video, a yes
// button and two that close the panel (no, and the corner's close). Its parts are set
// in the panel's template; TipADPanelCtrl holds the logic.
class TipADPanel : public Nimbo::NBUIBaseView {
public:
    engine::Ref<Nimbo::NBButtonScale> closeBtn;
    engine::Ref<Nimbo::NBButtonScale> yesBtn;
    engine::Ref<Nimbo::NBButtonScale> noBtn;
    engine::Ref<engine::Text> desTxt;
};

}  // namespace Qiro
