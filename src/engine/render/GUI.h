#pragma once
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

// Immediate-mode drawing for OnGUI: boxes, labels and buttons drawn over everything else
// in the frame they are called. Rects are screen pixels with the origin at the top left
// (the immediate-mode convention). Only valid inside OnGUI while a render system runs.
// It does not stop pointer events from reaching what lies behind.
class GUI {
public:
    static void Box(Rect position, std::string_view text = {});
    static void Label(Rect position, std::string_view text);
    // A white rectangle tinted with the current colour (alpha included), e.g. a fade.
    static void DrawTexture(Rect position);
    // True in the frame in which a press that began on the button ends on it.
    static bool Button(Rect position, std::string_view text);

    // Tint of what follows (boxes and buttons use it for their background).
    static Color GetColor();
    static void SetColor(Color color);
    static Color GetTextColor();
    static void SetTextColor(Color color);
    static int GetFontSize();
    static void SetFontSize(int size);
};

}  // namespace engine
