#pragma once
#include <vector>

#include "engine/EngineModule.h"
#include "engine/core/FrameStage.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class Camera;
class IDrawSource;
class Runtime;
class SpriteRenderer;

// The render step of the frame: builds the draw list from the enabled cameras (by
// depth), the sprite renderers each camera sees and the draw sources above this module,
// then sorts it. It draws nothing itself; a backend presents the list at the end of the
// frame, and headless runs keep it for tests.
class RenderSystem final : public EngineModule, public IFrameStep {
public:
    explicit RenderSystem(Runtime& runtime);
    ~RenderSystem() override;

    // The render system of the running engine, or nullptr.
    static RenderSystem* Current();

    void RunFrameStep() override;
    const DrawList& GetDrawList() const { return m_List; }

    // NOTE: a source must be removed before it is freed.
    void AddSource(IDrawSource* source);
    void RemoveSource(IDrawSource* source);

    // Adds the draw item of one sprite as seen by a camera; false when it is not visible.
    static bool EmitSprite(DrawList& list, const SpriteRenderer& renderer, const Camera& camera, int cameraRank);

private:
    static bool EmitSprite(DrawList& list, const SpriteRenderer& renderer, const Camera& camera, const Matrix4x4& toScreen,
                           int cameraRank);

    Runtime& m_Runtime;
    DrawList m_List;
    std::vector<Camera*> m_Cameras;
    std::vector<IDrawSource*> m_Sources;
};

}  // namespace engine
