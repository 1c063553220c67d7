#include "engine/tween/TextReveal.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/RichText.h"

namespace engine {

TextReveal::TextReveal(Setter setter, std::string text, float duration)
    : Tween(duration, Ease::Linear), m_Setter(std::move(setter)), m_Text(std::move(text)), m_Total(RichText::CountVisible(m_Text)) {
    m_Shown.reserve(m_Text.size());
}

void TextReveal::Render(float, float to, bool) {
    if (!TargetAlive()) return;
    // A little slack so that float steps never leave the last character out at the end.
    const int visible = std::clamp(static_cast<int>(std::floor(to * static_cast<float>(m_Total) + 1e-4f)), 0, m_Total);
    if (visible == m_Visible) return;
    m_Visible = visible;
    RichText::Reveal(m_Text, visible, m_Shown);
    if (m_Setter) m_Setter(m_Shown);
}

}  // namespace engine
