/*
 * Turns immediate-mode calls into quads and texts on the current render system's draw list. Style
 * and pointer live in that system's GuiState, so a colour or font size set here stays in force for
 * later calls until it is changed. Without a render system, drawing and setters do nothing and
 * getters return defaults.
 */
#include "engine/render/GUI.h"

#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

RenderSystem::GuiState* State() {
    RenderSystem* render = RenderSystem::Current();
    return render ? &render->GetGuiState() : nullptr;
}

}  // namespace

void GUI::Box(Rect position, std::string_view text) {
    if (auto* state = State()) {
        // The background goes in before its text, so that the text is drawn on top of it.
        RenderSystem::Current()->AddGuiQuad(position, state->color.WithAlpha(state->color.a * 0.7f));
        if (!text.empty()) RenderSystem::Current()->AddGuiText(position, text, TextAnchor::UpperCenter);
    }
}

void GUI::Label(Rect position, std::string_view text) {
    if (State()) RenderSystem::Current()->AddGuiText(position, text, TextAnchor::UpperLeft);
}

void GUI::DrawTexture(Rect position) {
    if (auto* state = State()) RenderSystem::Current()->AddGuiQuad(position, state->color);
}

bool GUI::Button(Rect position, std::string_view text) {
    auto* state = State();
    if (!state) return false;
    RenderSystem& render = *RenderSystem::Current();
    // Both the press and the current pointer must be inside: dragging off the button drops the
    // pressed look, and dragging on from elsewhere does not start it.
    const bool pressing = state->pointerHeld && position.Contains(state->pointer) && position.Contains(state->pressPosition);
    const Color c = state->color;
    // Pressing darkens the colour and keeps its alpha: a channel of 0.2 becomes 0.12.
    render.AddGuiQuad(position, pressing ? Color{c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, c.a} : c.WithAlpha(c.a * 0.85f));
    render.AddGuiText(position, text, TextAnchor::MiddleCenter);
    return state->releasedThisFrame && position.Contains(state->pressPosition) && position.Contains(state->pointer);
}

Color GUI::GetColor() { return State() ? State()->color : Color::White(); }
void GUI::SetColor(Color color) {
    if (auto* state = State()) state->color = color;
}
Color GUI::GetTextColor() { return State() ? State()->textColor : Color::White(); }
void GUI::SetTextColor(Color color) {
    if (auto* state = State()) state->textColor = color;
}
int GUI::GetFontSize() { return State() ? State()->fontSize : 0; }
void GUI::SetFontSize(int size) {
    // Sizes of zero or less become 1, so the stored size stays positive.
    if (auto* state = State()) state->fontSize = size > 0 ? size : 1;
}

}  // namespace engine
