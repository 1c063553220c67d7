/*
 * Keeps a text's runs, wrapped layout and preferred width, and hands them to the draw list.
 * Setters only mark what is stale, and the work is done when the layout or size is next asked for.
 * The layout also depends on the rect, whose size is read at each request.
 */
#include "engine/widgets/Text.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Utf8.h"
#include "engine/widgets/RectTransform.h"

namespace engine {

void Text::SetText(std::string text) {
    if (m_Content.SetText(std::move(text))) ContentChanged();
}

void Text::SetSupportRichText(bool rich) {
    m_Content.SetRich(rich);
    ContentChanged();
}

void Text::SetFontSize(int size) {
    // The layout needs no flag here, because the font size is among the settings GetLayout
    // compares; the preferred width has no such comparison.
    m_FontSize = size > 0 ? size : 1;
    m_PreferredWidthDirty = true;
    LayoutVersion::Changed();
}

std::string Text::GetParsedText() const {
    std::string plain;
    for (const TextRun& run : GetRuns()) plain += run.text;
    return plain;
}

int Text::GetCharacterCount() const {
    int count = 0;
    for (const TextRun& run : GetRuns()) count += Utf8::Count(run.text);
    return count;
}

TextLayoutSettings Text::CurrentSettings() const {
    const RectTransform* rect = GetRectTransform();
    const Rect r = rect ? rect->GetRect() : Rect{};
    TextLayoutSettings settings;
    settings.fontSize = static_cast<float>(m_FontSize);
    settings.wrapWidth = r.width;
    settings.box = {r.width, r.height};
    settings.alignment = m_Alignment;
    settings.lineSpacing = m_LineSpacing;
    return settings;
}

const TextLayout& Text::GetLayout() {
    const TextLayoutSettings settings = CurrentSettings();
    // Comparing whole settings catches a resized rect, which sends this object no notice.
    if (!m_LayoutDirty && settings == m_LayoutSettings) return m_Layout;
    m_LayoutDirty = false;
    m_LayoutSettings = settings;
    m_Layout.Build(GetRuns(), settings);
    m_Layout.ReportTruncation(Str("Text on '", GetGameObject().GetName(), "'"), m_TruncationReported);
    return m_Layout;
}

float Text::GetPreferredSize(int axis) {
    // The height depends on wrapping, so the rect's width must be settled before it is asked for.
    if (axis == 1) return GetLayout().GetSize().y;
    if (m_PreferredWidthDirty) {
        m_PreferredWidthDirty = false;
        // Only the longest line matters, so a scratch layout without wrapping measures it.
        TextLayoutSettings unwrapped;
        unwrapped.fontSize = static_cast<float>(m_FontSize);
        TextLayout measure;
        measure.Build(GetRuns(), unwrapped);
        m_PreferredWidth = measure.GetSize().x;
    }
    return m_PreferredWidth;
}

void Text::FillDrawItem(DrawItem& item) {
    item.texture = nullptr;
    // The item points at this object's runs and layout instead of copying them, so it must not
    // outlive them.
    item.runs = &GetRuns();
    item.layout = &GetLayout();
    item.fontSize = static_cast<float>(m_FontSize);
    item.lineSpacing = m_LineSpacing;
    item.alignment = m_Alignment;
    item.visibleCharacters = m_VisibleCharacters;
}

}  // namespace engine
