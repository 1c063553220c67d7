/*
 * Two small components and their registration by name. GameSession registers them before it makes
 * an engine, so the types are known when a scene loads.
 */
#include "SandboxTypes.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace escape_player {

void TapColorCycle::OnPointerClick(engine::PointerEventData&) {
    ++m_Taps;
    auto* renderer = GetGameObject().GetComponent<engine::SpriteRenderer>();
    if (!renderer || m_Colors.empty()) return;
    // The count is raised before it is used, so with three colours the first tap shows entry 1,
    // the second entry 2 and the third entry 0.
    renderer->SetColor(m_Colors[static_cast<std::size_t>(m_Taps) % m_Colors.size()]);
}

void ClickCounter::Awake() {
    auto* button = GetGameObject().GetComponent<engine::Button>();
    if (!button) return;
    button->OnClick().Connect(
        [this] {
            ++m_Clicks;
            // The click is counted even when there is no label to show it.
            if (engine::Text* label = m_Label.Get()) label->SetText("Clicks: " + std::to_string(m_Clicks));
        },
        this);
}

void ClickCounter::OnDestroy() {
    // The connected lambda holds this, so it has to go before the component does; the owner given
    // to Connect is what finds it again.
    if (auto* button = GetGameObject().GetComponent<engine::Button>()) button->OnClick().DisconnectOwner(this);
}

void RegisterSandboxTypes() {
    // The flag lasts for the whole process, as GameSession calls this at every start.
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::TypeRegistry::Get().Component<TapColorCycle>("TapColorCycle").Field("m_Colors", &TapColorCycle::m_Colors);
    engine::TypeRegistry::Get().Component<ClickCounter>("ClickCounter").Field("m_Label", &ClickCounter::m_Label);
}

}  // namespace escape_player
