/*
 * Places, draws and answers the top box of the dialog plug-in. LayOut is the one source of
 * geometry: HandleInput uses it for hit tests and EmitDraws for drawing, each computing it anew,
 * so both must be given the same screen size for a tap to land on the button that is seen. The
 * text runs are kept between frames and remade by RefreshTexts when the top box's id changes.
 * Answers go back to the plug-in by box id.
 */
#include "engine/bridge/DialogBoxPresenter.h"

#include <algorithm>

#include "engine/bridge/PlatformDraws.h"

namespace engine {
namespace {

constexpr Color kVeil{0, 0, 0, 0.55f};
constexpr Color kBox{0.96f, 0.96f, 0.95f, 1};
// Also the text colour of the buttons that do not confirm.
constexpr Color kTitle{0.08f, 0.08f, 0.1f, 1};
constexpr Color kMessage{0.22f, 0.22f, 0.26f, 1};
constexpr Color kConfirm{0.16f, 0.44f, 0.86f, 1};
constexpr Color kClose{0.82f, 0.82f, 0.84f, 1};

}  // namespace

DialogBoxPresenter::DialogBoxPresenter(DesktopDialogPlugin& plugin) : m_Plugin(plugin) {}

// Works from the box edges inwards, with y growing upwards. At scale 1 on an 800 by 600 screen the
// box is 460 by 300 at (170, 150), the title starts at y 386, the buttons at y 170, and the
// message fills what is left between them, from y 246 to 378.
DialogBoxPresenter::Layout DialogBoxPresenter::LayOut(const DesktopDialogPlugin::Box& box, int screenWidth, int screenHeight) {
    const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
    const float s = PlatformDraws::Scale(screenWidth, screenHeight);
    Layout layout;
    layout.veil = {0, 0, w, h};
    // On a narrow screen the box shrinks to leave 20 scaled pixels free on each side.
    const float boxWidth = std::min(w - 40 * s, 460 * s), boxHeight = 300 * s;
    layout.box = {(w - boxWidth) * 0.5f, (h - boxHeight) * 0.5f, boxWidth, boxHeight};
    const float pad = 20 * s;
    const float top = layout.box.yMax();
    layout.title = {layout.box.x + pad, top - pad - 44 * s, boxWidth - 2 * pad, 44 * s};
    const float buttonHeight = 64 * s;
    const float buttonsY = layout.box.y + pad;
    const float messageTop = layout.title.y - 8 * s, messageBottom = buttonsY + buttonHeight + 12 * s;
    layout.message = {layout.box.x + pad, messageBottom, boxWidth - 2 * pad, std::max(0.0f, messageTop - messageBottom)};
    // Buttons past kMaxButtons get no rectangle, so they are neither drawn nor pressed. The count
    // never exceeds box.buttons.size(), which lets callers index that list with it.
    layout.buttonCount = static_cast<int>(std::min<std::size_t>(box.buttons.size(), kMaxButtons));
    if (layout.buttonCount > 0) {
        const float gap = 16 * s;
        // The buttons share the width left after the padding and the gaps: with two at scale 1,
        // (460 - 40 - 16) / 2 = 202 each.
        const float width = (boxWidth - 2 * pad - gap * static_cast<float>(layout.buttonCount - 1)) / static_cast<float>(layout.buttonCount);
        for (int i = 0; i < layout.buttonCount; ++i) {
            layout.buttons[static_cast<std::size_t>(i)] = {layout.box.x + pad + static_cast<float>(i) * (width + gap), buttonsY, width,
                                                           buttonHeight};
        }
    }
    layout.titleSize = 28 * s;
    layout.textSize = 22 * s;
    return layout;
}

int DialogBoxPresenter::ButtonAt(const Layout& layout, Vector2 point) {
    for (int i = 0; i < layout.buttonCount; ++i) {
        if (layout.buttons[static_cast<std::size_t>(i)].Contains(point)) return i;
    }
    return -1;
}

void DialogBoxPresenter::HandleInput(InputState& input, int screenWidth, int screenHeight) {
    const DesktopDialogPlugin::Box* top = m_Plugin.GetTop();
    if (!top && m_Touches.IsIdle()) return;
    // Runs even with no box open, while fingers taken earlier are still down: their remaining
    // phases must stay hidden from the game, but no new touch is taken.
    const auto release = m_Touches.Take(input, [top](Vector2) { return top != nullptr; });
    if (!top) return;
    if (release) {
        const Layout layout = LayOut(*top, screenWidth, screenHeight);
        const int button = ButtonAt(layout, release->releasedAt);
        // Sliding off a button before letting go cancels the tap. The check for >= 0 is needed
        // because two points that both miss would compare equal at -1.
        if (button >= 0 && button == ButtonAt(layout, release->pressedAt)) {
            m_Plugin.Answer(top->id, top->buttons[static_cast<std::size_t>(button)].confirms);
            return;
        }
    }
    if (input.keysDown.test(static_cast<std::size_t>(KeyCode::Escape))) {
        // Cleared so that code reading this input afterwards does not act on the same key press.
        input.keysDown.reset(static_cast<std::size_t>(KeyCode::Escape));
        m_Plugin.Answer(top->id, false);
    }
}

void DialogBoxPresenter::RefreshTexts(const DesktopDialogPlugin::Box& box) {
    // The id stands for the whole content, so a box's texts must not change under the same id, and
    // ids must not be 0, the value m_TextsFor starts with.
    if (m_TextsFor == box.id) return;
    m_TextsFor = box.id;
    PlatformDraws::SetText(m_Title, box.title);
    PlatformDraws::SetText(m_Message, box.message);
    for (std::size_t i = 0; i < kMaxButtons; ++i) {
        // A slot without a button is set to an empty text, so nothing of the previous box stays in
        // it.
        PlatformDraws::SetText(m_ButtonTexts[i], i < box.buttons.size() ? box.buttons[i].text : std::string());
    }
}

void DialogBoxPresenter::EmitDraws(DrawList& list) {
    const DesktopDialogPlugin::Box* top = m_Plugin.GetTop();
    if (!top) return;
    RefreshTexts(*top);
    const Layout layout = LayOut(*top, list.GetScreenWidth(), list.GetScreenHeight());
    // Items are added from back to front: veil, box, texts, then each button before its label.
    list.Add(PlatformDraws::Quad(layout.veil, kVeil));
    list.Add(PlatformDraws::Quad(layout.box, kBox));
    list.Add(PlatformDraws::Label(layout.title, m_Title, layout.titleSize, kTitle, TextAnchor::MiddleCenter));
    list.Add(PlatformDraws::Label(layout.message, m_Message, layout.textSize, kMessage, TextAnchor::UpperCenter));
    for (int i = 0; i < layout.buttonCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const bool confirms = top->buttons[index].confirms;
        list.Add(PlatformDraws::Quad(layout.buttons[index], confirms ? kConfirm : kClose));
        list.Add(PlatformDraws::Label(layout.buttons[index], m_ButtonTexts[index], layout.textSize, confirms ? Color::White() : kTitle,
                       TextAnchor::MiddleCenter));
    }
}

}  // namespace engine
