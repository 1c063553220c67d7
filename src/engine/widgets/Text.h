#pragma once
#include <string>
#include <vector>

#include "engine/core/LayoutVersion.h"
#include "engine/render/DrawList.h"
#include "engine/render/ITextDisplay.h"
#include "engine/render/StyledText.h"
#include "engine/render/TextLayout.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/ILayoutElement.h"

namespace engine {

// UI text in its rect: a size, an alignment, line spacing, and rich-text markup turned
// into styled runs (see TextMarkup). Lines wrap at the rect's width; the layout
// (TextLayout, in canvas units) is what every backend draws. A visible-character count
// shows only the first characters, for reveals, without moving any line break. Layouts
// get its preferred size: the unwrapped width, and the height at its current width.
class Text : public Graphic, public ITextDisplay, public ILayoutElement {
public:
    const std::string& GetText() const override { return m_Content.GetText(); }
    void SetText(std::string text) override;
    int GetFontSize() const { return m_FontSize; }
    void SetFontSize(int size);
    TextAnchor GetAlignment() const { return m_Alignment; }
    void SetAlignment(TextAnchor alignment) { LayoutVersion::Set(m_Alignment, alignment); }
    float GetLineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float spacing) { LayoutVersion::Set(m_LineSpacing, spacing); }
    bool GetSupportRichText() const { return m_Content.IsRich(); }
    void SetSupportRichText(bool rich);
    // -1 shows everything; otherwise the number of characters (not bytes, not markup)
    // shown from the start.
    int GetVisibleCharacters() const { return m_VisibleCharacters; }
    void SetVisibleCharacters(int count) { m_VisibleCharacters = count < 0 ? -1 : count; }

    // The styled runs of the text (one plain run without rich text).
    const std::vector<TextRun>& GetRuns() const { return m_Content.GetRuns(); }
    // The text without markup.
    std::string GetParsedText() const;
    // Characters in the text without markup (what the visible count counts).
    int GetCharacterCount() const;
    // The text laid out in the current rect, rebuilt only when something it depends on
    // has changed.
    const TextLayout& GetLayout();

    float GetMinSize(int) override { return 0; }
    float GetPreferredSize(int axis) override;
    float GetFlexibleSize(int) override { return -1; }

protected:
    void FillDrawItem(DrawItem& item) override;
    DrawKind GetDrawKind() const override { return DrawKind::Text; }

private:
    // What it measures changed, for its own layout and for the layout pass around it.
    void ContentChanged() {
        m_LayoutDirty = m_PreferredWidthDirty = true;
        LayoutVersion::Changed();
    }
    TextLayoutSettings CurrentSettings() const;

    StyledText m_Content;
    TextLayout m_Layout;
    TextLayoutSettings m_LayoutSettings;  // what m_Layout was built with
    TextAnchor m_Alignment = TextAnchor::UpperLeft;
    float m_LineSpacing = 1;
    float m_PreferredWidth = 0;
    int m_FontSize = 14;
    int m_VisibleCharacters = -1;
    bool m_LayoutDirty = true;
    bool m_PreferredWidthDirty = true;
    bool m_TruncationReported = false;
};

}  // namespace engine
