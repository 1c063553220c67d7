#pragma once
#include "engine/EngineModule.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/IDrawSource.h"
#include "engine/widgets/Localization.h"

namespace engine {

class Canvas;
class GameObject;
class RenderSystem;

// Draws the root canvases into the frame's draw list: camera canvases with their
// camera, overlay canvases in the overlay pass by sorting order. Graphics are drawn in
// hierarchy order, so later siblings draw on top. It also holds the engine's current
// language (starting from the system language) and the text tables' content category.
class WidgetsModule final : public EngineModule, public IDrawSource {
public:
    explicit WidgetsModule(RenderSystem* renderer);
    ~WidgetsModule() override;

    void EmitDraws(DrawList& list, const Camera* camera, int cameraRank) override;
    Localization& GetLocalization() { return m_Localization; }

    // Emits one root canvas with the given world-to-screen mapping.
    static void EmitCanvas(DrawList& list, Canvas& canvas, const Matrix4x4& toScreen, int cameraRank, float depth);

private:
    // `toWorld` is the object's local-to-world matrix.
    static void EmitObject(DrawList& list, GameObject& object, const Matrix4x4& toScreen, const Matrix4x4& toWorld,
                           float pixelsPerUnit, DrawItem keys, int& graphicDepth, bool isRoot);

    RenderSystem* m_Renderer;
    Localization m_Localization;
};

}  // namespace engine
