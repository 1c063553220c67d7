#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/bridge/DesktopDialogPlugin.h"
#include "engine/bridge/ModalTouches.h"
#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

// Shows the desktop dialog stand-in's top box as a modal box over the whole frame: a dark
// veil, the box with its title and message, and its buttons. While a box is open it takes
// the frame's input before anything else sees it: every touch that begins while the box
// is open is removed from the input (touches that began earlier still reach the game, so
// that their release is not lost); a press that is released on the button it began on
// answers the box; the back key answers it as a dismissal.
// It reads touches and the back key only, not the mouse (the backends turn the mouse into
// touches).
class DialogBoxPresenter {
public:
    static constexpr int kMaxButtons = 2;

    // Screen pixels, origin at the bottom left, like draw items.
    struct Layout {
        Rect veil;
        Rect box;
        Rect title;
        Rect message;
        std::array<Rect, kMaxButtons> buttons{};
        int buttonCount = 0;
        float titleSize = 0;  // font sizes in pixels
        float textSize = 0;
    };

    explicit DialogBoxPresenter(DesktopDialogPlugin& plugin);

    static Layout LayOut(const DesktopDialogPlugin::Box& box, int screenWidth, int screenHeight);

    // Takes the frame's input as described above. Allocates nothing in steady state.
    void HandleInput(InputState& input, int screenWidth, int screenHeight);
    // Adds the top box's items after everything else of the overlay pass.
    void EmitDraws(DrawList& list);

private:
    // The button under a point, or -1.
    static int ButtonAt(const Layout& layout, Vector2 point);
    void RefreshTexts(const DesktopDialogPlugin::Box& box);

    DesktopDialogPlugin& m_Plugin;
    ModalTouches m_Touches;
    int m_TextsFor = 0;  // id of the box m_Texts were made for
    std::vector<TextRun> m_Title;
    std::vector<TextRun> m_Message;
    std::array<std::vector<TextRun>, kMaxButtons> m_ButtonTexts;
};

}  // namespace engine
