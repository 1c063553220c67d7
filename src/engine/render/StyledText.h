#pragma once
#include <string>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

// A text as content writes it and the styled runs it shows: its markup turned into
// runs (TextMarkup), or, with rich text off, the whole text as one plain run.
class StyledText {
public:
    const std::string& GetText() const { return m_Text; }
    // False when the text already was that (nothing changed).
    bool SetText(std::string text);
    bool IsRich() const { return m_Rich; }
    void SetRich(bool rich);
    const std::vector<TextRun>& GetRuns() const { return m_Runs; }

private:
    void Reparse();

    std::string m_Text;
    std::vector<TextRun> m_Runs;
    bool m_Rich = true;
};

}  // namespace engine
