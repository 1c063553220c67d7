#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/EventHandlers.h"

namespace engine {
class Text;
}  // namespace engine

namespace escape_player {

// Tapping the object steps its SpriteRenderer's colour through a list.
class TapColorCycle : public engine::Component, public engine::IPointerClickHandler {
public:
    std::vector<engine::Color> m_Colors;
    int GetTaps() const { return m_Taps; }
    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    int m_Taps = 0;
};

// Counts the clicks of the Button on its object and shows "Clicks: N" in a text.
class ClickCounter : public engine::Component {
public:
    engine::Ref<engine::Text> m_Label;
    int GetClicks() const { return m_Clicks; }
    void Awake() override;
    void OnDestroy() override;

private:
    int m_Clicks = 0;
};

// Registers the sandbox scene's own components; safe to call more than once.
void RegisterSandboxTypes();

}  // namespace escape_player
