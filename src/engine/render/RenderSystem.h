#pragma once
#include <string_view>
#include <vector>

#include "engine/EngineModule.h"
#include "engine/core/FrameStage.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class Camera;
class IDrawSource;
class Runtime;
class GameObject;
class SpriteRenderer;
class TextMesh;

// The render step of the frame: builds the draw list from the enabled cameras (by
// depth), the sprite renderers and text meshes each camera sees and the draw sources
// above this module, then sorts it. It draws nothing itself; a backend presents the list
// at the end of the frame, and headless runs keep it for tests.
class RenderSystem final : public EngineModule, public IFrameStep {
public:
    explicit RenderSystem(Runtime& runtime);
    ~RenderSystem() override;

    // The render system of the running engine, or nullptr.
    static RenderSystem* Current();

    void RunFrameStep() override;
    const DrawList& GetDrawList() const { return m_List; }

    // What the immediate-mode GUI of this frame knows: its style and the pointer (screen
    // pixels, origin top left).
    struct GuiState {
        Color color{0.2f, 0.2f, 0.25f, 1};
        Color textColor = Color::White();
        int fontSize = 18;
        Vector2 pointer{0, 0};
        Vector2 pressPosition{-1, -1};
        bool pointerHeld = false;
        bool releasedThisFrame = false;
    };
    GuiState& GetGuiState() { return m_Gui; }
    // Appended after the sorted frame, so they draw over everything; rects are GUI rects.
    void AddGuiQuad(Rect position, Color color);
    void AddGuiText(Rect position, std::string_view text, TextAnchor alignment);

    // NOTE: a source must be removed before it is freed.
    void AddSource(IDrawSource* source);
    void RemoveSource(IDrawSource* source);

    // Adds the draw item of one sprite as seen by a camera; false when it is not visible.
    static bool EmitSprite(DrawList& list, const SpriteRenderer& renderer, const Camera& camera, int cameraRank);

private:
    void UpdateGuiPointer();
    void RunImageEffects(const Camera& camera, int cameraRank);

    static bool EmitSprite(DrawList& list, const SpriteRenderer& renderer, const Camera& camera, const Matrix4x4& toScreen,
                           int cameraRank);
    static bool EmitText(DrawList& list, TextMesh& mesh, const Camera& camera, const Matrix4x4& toScreen, int cameraRank);
    // Puts a world quad of an object on the screen: the item's corners, depth, source and
    // sort keys. False when the camera does not see it.
    static bool PlaceInWorld(const Vector3 (&world)[4], const GameObject& object, int layer, int order, const Camera& camera,
                             const Matrix4x4& toScreen, int cameraRank, DrawItem& item);

    Runtime& m_Runtime;
    DrawList m_List;
    std::vector<Camera*> m_Cameras;
    std::vector<IDrawSource*> m_Sources;
    GuiState m_Gui;
    std::vector<std::vector<TextRun>> m_GuiRuns;  // reused from frame to frame
    std::size_t m_GuiRunsUsed = 0;
};

}  // namespace engine
