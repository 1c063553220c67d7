#include "engine/bridge/DialogBoxPresenter.h"

#include <algorithm>

namespace engine {
namespace {

constexpr Color kVeil{0, 0, 0, 0.55f};
constexpr Color kBox{0.96f, 0.96f, 0.95f, 1};
constexpr Color kTitle{0.08f, 0.08f, 0.1f, 1};
constexpr Color kMessage{0.22f, 0.22f, 0.26f, 1};
constexpr Color kConfirm{0.16f, 0.44f, 0.86f, 1};
constexpr Color kClose{0.82f, 0.82f, 0.84f, 1};
// Over every overlay canvas: the frontmost sorting layer and order.
constexpr int kLayer = 0xFFFF;
constexpr int kOrder = 0x7FFFFFFF;

DrawItem Quad(const Rect& rect, Color color) {
    DrawItem item;
    item.kind = DrawKind::Image;
    item.uv = {0, 0, 1, 1};
    item.corners = {Vector2{rect.xMin(), rect.yMin()}, Vector2{rect.xMax(), rect.yMin()}, Vector2{rect.xMax(), rect.yMax()},
                    Vector2{rect.xMin(), rect.yMax()}};
    item.color = color;
    item.cameraRank = DrawList::kOverlayRank;
    item.layer = kLayer;
    item.order = kOrder;
    return item;
}

DrawItem Label(const Rect& rect, const std::vector<TextRun>& runs, float size, Color color, TextAnchor alignment) {
    DrawItem item = Quad(rect, color);
    item.kind = DrawKind::Text;
    item.runs = &runs;
    item.fontSize = size;
    item.alignment = alignment;
    return item;
}

void SetText(std::vector<TextRun>& runs, const std::string& text) {
    runs.resize(1);
    runs[0].text = text;
}

}  // namespace

DialogBoxPresenter::DialogBoxPresenter(DesktopDialogPlugin& plugin) : m_Plugin(plugin) { m_Taken.reserve(16); }

DialogBoxPresenter::Layout DialogBoxPresenter::LayOut(const DesktopDialogPlugin::Box& box, int screenWidth, int screenHeight) {
    const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
    // Sizes are designed for a 540 x 960 screen and scale with the smaller ratio.
    const float s = std::max(0.25f, std::min(w / 540.0f, h / 960.0f));
    Layout layout;
    layout.veil = {0, 0, w, h};
    const float boxWidth = std::min(w - 40 * s, 460 * s), boxHeight = 300 * s;
    layout.box = {(w - boxWidth) * 0.5f, (h - boxHeight) * 0.5f, boxWidth, boxHeight};
    const float pad = 20 * s;
    const float top = layout.box.yMax();
    layout.title = {layout.box.x + pad, top - pad - 44 * s, boxWidth - 2 * pad, 44 * s};
    const float buttonHeight = 64 * s;
    const float buttonsY = layout.box.y + pad;
    const float messageTop = layout.title.y - 8 * s, messageBottom = buttonsY + buttonHeight + 12 * s;
    layout.message = {layout.box.x + pad, messageBottom, boxWidth - 2 * pad, std::max(0.0f, messageTop - messageBottom)};
    layout.buttonCount = static_cast<int>(std::min<std::size_t>(box.buttons.size(), kMaxButtons));
    if (layout.buttonCount > 0) {
        const float gap = 16 * s;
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
    if (!top && m_Taken.empty()) return;
    // Answered below at most once per frame; the box is looked up again afterwards.
    int answerId = 0;
    bool answerConfirms = false;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < input.touches.size(); ++i) {
        const Touch touch = input.touches[i];
        auto taken = std::find(m_Taken.begin(), m_Taken.end(), touch.fingerId);
        if (touch.phase == TouchPhase::Began && top && taken == m_Taken.end()) {
            m_Taken.push_back(touch.fingerId);
            taken = m_Taken.end() - 1;
            if (m_PressFinger < 0) {
                m_PressFinger = touch.fingerId;
                m_PressPosition = touch.position;
            }
        }
        if (taken == m_Taken.end()) {
            input.touches[kept++] = touch;
            continue;
        }
        const bool ends = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        if (ends) {
            if (touch.fingerId == m_PressFinger) {
                if (touch.phase == TouchPhase::Ended && top && answerId == 0) {
                    const Layout layout = LayOut(*top, screenWidth, screenHeight);
                    const int button = ButtonAt(layout, touch.position);
                    if (button >= 0 && button == ButtonAt(layout, m_PressPosition)) {
                        answerId = top->id;
                        answerConfirms = top->buttons[static_cast<std::size_t>(button)].confirms;
                    }
                }
                m_PressFinger = -1;
            }
            m_Taken.erase(taken);
        }
    }
    input.touches.resize(kept);
    if (top && answerId == 0 && input.keysDown.test(static_cast<std::size_t>(KeyCode::Escape))) {
        answerId = top->id;
        answerConfirms = false;
        input.keysDown.reset(static_cast<std::size_t>(KeyCode::Escape));
    }
    if (answerId != 0) m_Plugin.Answer(answerId, answerConfirms);
}

void DialogBoxPresenter::RefreshTexts(const DesktopDialogPlugin::Box& box) {
    if (m_TextsFor == box.id) return;
    m_TextsFor = box.id;
    SetText(m_Title, box.title);
    SetText(m_Message, box.message);
    for (std::size_t i = 0; i < kMaxButtons; ++i) SetText(m_ButtonTexts[i], i < box.buttons.size() ? box.buttons[i].text : std::string());
}

void DialogBoxPresenter::EmitDraws(DrawList& list) {
    const DesktopDialogPlugin::Box* top = m_Plugin.GetTop();
    if (!top) return;
    RefreshTexts(*top);
    const Layout layout = LayOut(*top, list.GetScreenWidth(), list.GetScreenHeight());
    list.Add(Quad(layout.veil, kVeil));
    list.Add(Quad(layout.box, kBox));
    list.Add(Label(layout.title, m_Title, layout.titleSize, kTitle, TextAnchor::MiddleCenter));
    list.Add(Label(layout.message, m_Message, layout.textSize, kMessage, TextAnchor::UpperCenter));
    for (int i = 0; i < layout.buttonCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const bool confirms = top->buttons[index].confirms;
        list.Add(Quad(layout.buttons[index], confirms ? kConfirm : kClose));
        list.Add(Label(layout.buttons[index], m_ButtonTexts[index], layout.textSize, confirms ? Color::White() : kTitle,
                       TextAnchor::MiddleCenter));
    }
}

}  // namespace engine
