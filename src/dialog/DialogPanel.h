#pragma once
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "ui/NBUIBaseView.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace Nimbo {
class NBButtonScale;
}

namespace Qiro {

// The dialog panel's view: the speaker's name, the line, a button over the whole panel
// that takes the player's taps, and the two portrait images (each shown with whatever
// lies below it, a frame say). Its parts are set per panel in the panel's template.
// Portraits are the pictures "HeadImg/<headUrl>" of the content, or, when the template
// names one in headAtlas, the sprites <headUrl> of that atlas. It holds no dialog logic:
// DialogPanelCtrl and its states do.
class DialogPanel : public Nimbo::NBUIBaseView {
public:
    static constexpr const char* kHeadFolder = "HeadImg/";

    engine::Ref<engine::Text> name_txt;
    engine::Ref<engine::Text> content_txt;
    engine::Ref<Nimbo::NBButtonScale> response_img;
    engine::Ref<engine::Image> leftImg;
    engine::Ref<engine::Image> rightImg;
    // The name of the atlas that holds the portraits; empty: the folder HeadImg/.
    std::string headAtlas;

    // The portrait of a line; nullptr (with a diagnostic) when there is none of that name,
    // and for an empty name.
    engine::Sprite* FindHead(std::string_view headUrl) const;
};

}  // namespace Qiro
