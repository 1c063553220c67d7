#pragma once
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/widgets/Graphic.h"

namespace engine {

// UI text in its rect: a size, an alignment, line spacing, and rich-text markup turned
// into styled runs (<b>, <i>, <color=#RRGGBB[AA]> or a colour name, <size=N>). A
// visible-character count shows only the first characters, for reveals. The backend
// lays the runs out and picks a font per script; this class measures nothing.
class Text : public Graphic {
public:
    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text);
    int GetFontSize() const { return m_FontSize; }
    void SetFontSize(int size) { m_FontSize = size > 0 ? size : 1; }
    TextAnchor GetAlignment() const { return m_Alignment; }
    void SetAlignment(TextAnchor alignment) { m_Alignment = alignment; }
    float GetLineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float spacing) { m_LineSpacing = spacing; }
    bool GetSupportRichText() const { return m_RichText; }
    void SetSupportRichText(bool rich);
    // -1 shows everything; otherwise the number of characters (not bytes, not markup)
    // shown from the start.
    int GetVisibleCharacters() const { return m_VisibleCharacters; }
    void SetVisibleCharacters(int count) { m_VisibleCharacters = count < 0 ? -1 : count; }

    // The styled runs of the text (one plain run without rich text).
    const std::vector<TextRun>& GetRuns() const { return m_Runs; }
    // The text without markup.
    std::string GetParsedText() const;
    // Characters in the text without markup (what the visible count counts).
    int GetCharacterCount() const;

    // Turns markup into runs; unknown or malformed tags stay as literal text.
    static void ParseRichText(const std::string& text, std::vector<TextRun>& runs);
    // UTF-8 characters in a string.
    static int CountCharacters(const std::string& utf8);

protected:
    void FillDrawItem(DrawItem& item) const override;
    DrawKind GetDrawKind() const override { return DrawKind::Text; }

private:
    void Reparse();

    std::string m_Text;
    std::vector<TextRun> m_Runs;
    TextAnchor m_Alignment = TextAnchor::UpperLeft;
    float m_LineSpacing = 1;
    int m_FontSize = 14;
    int m_VisibleCharacters = -1;
    bool m_RichText = true;
};

}  // namespace engine
