#pragma once
#include "engine/core/Ref.h"
#include "engine/widgets/RectTransform.h"
#include "ui/NBButtonScale.h"
#include "ui/NBButtonToggle.h"
#include "ui/NBUIBaseView.h"

namespace Qiro {

// The settings panel's view (UI id 7): the body that zooms in (Box), the sound toggle
// (its disabled state is sound off), the home and answer buttons; set in its template,
// which also closes it (a close control or a tap beside the body calling "CloseView").
// Its first show hands it to the HUD ("LMUI_GameUI_AddChild"), which adopts it, rather
// than to the UI canvas: it is drawn with the HUD and goes with it.
class SetUpPanel : public Nimbo::NBUIBaseView {
public:
    engine::Ref<engine::RectTransform> Box;
    engine::Ref<Nimbo::NBButtonToggle> SoundToggle;
    engine::Ref<Nimbo::NBButtonScale> HomeBtn;
    engine::Ref<Nimbo::NBButtonScale> AnswerBtn;

    void Show() override;
};

}  // namespace Qiro
