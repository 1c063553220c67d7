/*
 * Keeps the parsed runs in step with the text and the rich flag by reparsing after a change to
 * either.
 */
#include "engine/render/StyledText.h"

#include "engine/render/TextMarkup.h"

namespace engine {

bool StyledText::SetText(std::string text) {
    if (text == m_Text) return false;
    m_Text = std::move(text);
    Reparse();
    return true;
}

void StyledText::SetRich(bool rich) {
    m_Rich = rich;
    Reparse();
}

void StyledText::Reparse() {
    if (m_Rich) TextMarkup::Parse(m_Text, m_Runs);
    else TextMarkup::Plain(m_Text, m_Runs);
}

}  // namespace engine
