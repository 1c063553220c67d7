#pragma once
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/ITextDisplay.h"
#include "engine/render/StyledText.h"
#include "engine/render/TextLayout.h"

namespace engine {

// How the lines of a text mesh line up with each other.
enum class TextAlignment { Left, Center, Right };

// Text in the world, drawn by the cameras like a sprite (a lock's digits, a label on a
// door): rich text at a font size given in pixels at 100 pixels per world unit (the
// sprites' default), on a sorting layer with an order. The anchor is the point of the
// text's box that sits at the object's position; lines wrap at `width` (same units as
// the font size) when it is set. It is drawn upright: a rotation moves it but does not
// turn the glyphs.
class TextMesh : public Component, public ITextDisplay {
public:
    static constexpr float kUnitsPerWorldUnit = 100;

    // Enabled text meshes on active objects, in the order they were enabled.
    static const std::vector<TextMesh*>& GetAllEnabled();

    const std::string& GetText() const override { return m_Content.GetText(); }
    void SetText(std::string text) override;
    float GetFontSize() const { return m_FontSize; }
    void SetFontSize(float size);
    TextAnchor GetAnchor() const { return m_Anchor; }
    void SetAnchor(TextAnchor anchor);
    TextAlignment GetAlignment() const { return m_Alignment; }
    void SetAlignment(TextAlignment alignment);
    float GetWidth() const { return m_Width; }
    void SetWidth(float width);
    float GetLineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float spacing);
    bool GetRichText() const { return m_Content.IsRich(); }
    void SetRichText(bool rich);
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }

    const std::string& GetSortingLayerName() const { return m_SortingLayerName; }
    // An unknown layer is a diagnostic; the text then draws on "Default".
    void SetSortingLayerName(std::string name);
    int GetSortingLayerValue() const { return m_SortingLayerValue; }
    int GetSortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    const std::vector<TextRun>& GetRuns() const { return m_Content.GetRuns(); }
    // The laid-out text, rebuilt when something it depends on has changed.
    const TextLayout& GetLayout();
    // Corners of the text's box in world space: bottom left, bottom right, top right,
    // top left.
    void GetWorldCorners(Vector3 (&out)[4]);

    void OnEnable() override;
    void OnDisable() override;

private:
    StyledText m_Content;
    TextLayout m_Layout;
    std::string m_SortingLayerName = "Default";
    Color m_Color = Color::White();
    TextAnchor m_Anchor = TextAnchor::MiddleCenter;
    TextAlignment m_Alignment = TextAlignment::Center;
    float m_FontSize = 40;
    float m_Width = 0;
    float m_LineSpacing = 1;
    int m_SortingLayerValue = 0;
    int m_SortingOrder = 0;
    bool m_LayoutDirty = true;
    bool m_TruncationReported = false;
};

}  // namespace engine
