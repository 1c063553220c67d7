#pragma once
#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

class Material;
class TextLayout;
class Texture;

enum class DrawKind { Sprite, Image, Text };

// Where text sits in its rectangle.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// A piece of text with one style, as rich-text markup produces it.
struct TextRun {
    std::string text;  // UTF-8
    Color color = Color::White();  // used when hasColor; otherwise the item's colour
    bool hasColor = false;
    float size = 0;  // font size in points from markup; 0: the text's own size
    bool bold = false;
    bool italic = false;
};

// One thing to draw. Positions are screen pixels with the origin at the bottom left.
// NOTE: the pointers stay valid until the end of the frame (objects are freed after the
// frame has been presented), not longer; a backend must not keep them.
struct DrawItem {
    DrawKind kind = DrawKind::Sprite;
    const Texture* texture = nullptr;  // nullptr: a plain coloured quad
    Rect uv;                           // source rect in texture pixels, origin bottom left
    // Corners: bottom left, bottom right, top right, top left (before any flip).
    std::array<Vector2, 4> corners{};
    Color color = Color::White();
    const Material* material = nullptr;
    // Text only. The corners are the box the text is laid out in. A layout, when given,
    // is drawn as it is (scaled by fontScale); otherwise the backend lays the runs out
    // with TextLayout at fontSize / fontScale in the box.
    const std::vector<TextRun>* runs = nullptr;
    const TextLayout* layout = nullptr;
    float fontSize = 0;   // pixels
    float fontScale = 1;  // pixels per layout unit (point)
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    int visibleCharacters = -1;  // -1: all
    // Drawn only inside `clip` (screen pixels) when clipped.
    bool clipped = false;
    Rect clip;
    // The scene object that asked for it (instance id), for tests and debugging.
    int sourceId = 0;

    // Sort keys, compared in this order.
    int cameraRank = 0;  // cameras by depth (0..32767); kOverlayRank after every camera
    int layer = 0;       // sorting layer value (0..65535)
    int order = 0;       // order in layer
    float depth = 0;     // distance in front of the camera; farther draws first
    int group = -1;      // items of one canvas share a group and keep their hierarchy order; -1: its own
    int sequence = 0;    // emission order, set by Add
};

// An image effect a camera ran: the material its frame is drawn through after the
// camera's items (nullptr: unchanged). Backends without shaders leave the frame as it is.
struct DrawEffect {
    int cameraRank = 0;
    const Material* material = nullptr;
    int pass = -1;
    int sourceId = 0;  // the effect component's instance id
};

// The frame's drawing, built by the render step and read by the backend at the end of
// the frame (also headless, where tests read it).
class DrawList {
public:
    static constexpr int kOverlayRank = INT_MAX;

    void Clear();
    // Appends and returns the sequence number given to the item (also its group when
    // the item has none).
    int Add(DrawItem item);
    // A group number no item has yet: the sequence the next item will get.
    int NextGroup() const { return m_NextSequence; }
    // Sorts by camera, sorting layer, order in layer, depth (back to front), then
    // emission order. Allocates nothing once the buffers have grown. Frames mostly draw
    // what the last one drew in the same order, so the last frame's order is tried first
    // and checked in one pass; only what moved out of place is sorted again.
    void Sort();
    // Frames whose order had to be sorted again, and the items moved in them, so far (for
    // tests that count them).
    std::uint64_t GetResortCount() const { return m_Resorts; }
    std::uint64_t GetMovedItemCount() const { return m_MovedItems; }

    const std::vector<DrawItem>& GetItems() const { return m_Items; }
    void AddEffect(DrawEffect effect) { m_Effects.push_back(effect); }
    const std::vector<DrawEffect>& GetEffects() const { return m_Effects; }
    // The first item drawn for the object with this instance id, or nullptr.
    const DrawItem* FindBySource(int instanceId) const;
    // Draw position of that item in the sorted list, -1 when absent.
    int IndexOfSource(int instanceId) const;

    Color GetClearColor() const { return m_ClearColor; }
    void SetClearColor(Color color) { m_ClearColor = color; }
    int GetScreenWidth() const { return m_Width; }
    int GetScreenHeight() const { return m_Height; }
    void SetScreenSize(int width, int height) { m_Width = width; m_Height = height; }

private:
    std::vector<DrawItem> m_Items;
    std::vector<DrawItem> m_Sorted;  // the other buffer of Sort
    struct SortKey {
        std::uint64_t primary;
        float depth;
        int group;
        int sequence;
        int index;
    };
    std::vector<SortKey> m_Keys;     // by emission, then in the order tried
    std::vector<SortKey> m_Ordered;  // the other buffer for the keys
    std::vector<SortKey> m_Moved;    // keys out of place in the order tried
    std::vector<int> m_LastOrder;    // emission indices in the last frame's sorted order
    std::uint64_t m_Resorts = 0;
    std::uint64_t m_MovedItems = 0;
    // The draw order; the sequence number makes it total, so every way of sorting by it
    // gives the same result, as a stable sort would.
    static bool DrawsBefore(const SortKey& a, const SortKey& b);
    // Puts m_Ordered in order, sorting only the keys found out of place.
    void SortMoved();

    std::vector<DrawEffect> m_Effects;
    Color m_ClearColor = Color::Black();
    int m_Width = 0;
    int m_Height = 0;
    int m_NextSequence = 0;
};

}  // namespace engine
