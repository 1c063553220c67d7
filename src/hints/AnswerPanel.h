#pragma once
#include "engine/core/Ref.h"
#include "ui/NBUIBaseView.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Nimbo {
class NBButtonScale;
}

namespace Qiro {

// The answer panel's view (UI id 6): a frame that zooms in when shown, the page's
// picture and text, and the previous and next page buttons. Its parts are set in the
// panel's template; AnswerPanelCtrl fills them in.
//
// The first show asks the HUD to adopt the view ("LMUI_GameUI_AddChild"), so that it
// goes with the HUD; where no HUD takes it (the HUD is not up), the UI canvas does, as
// for any other panel.
class AnswerPanel : public Nimbo::NBUIBaseView {
public:
    engine::Ref<engine::Transform> Box;
    engine::Ref<engine::Image> TipImg;
    engine::Ref<engine::Text> TipText;
    engine::Ref<Nimbo::NBButtonScale> NextBtn;
    engine::Ref<Nimbo::NBButtonScale> PreBtn;

    void Show() override;
};

}  // namespace Qiro
