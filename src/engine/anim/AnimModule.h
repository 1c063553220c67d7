#pragma once
#include <vector>

#include "engine/EngineModule.h"
#include "engine/core/FrameStage.h"
#include "engine/core/Ref.h"
#include "engine/render/IDrawSource.h"

namespace engine {

class Animator;
class ParticleSystem;
class Runtime;

// The animation module of one runtime: registers the clip and controller resources; in
// the frame's animator step it advances the enabled animators and particle systems with
// the game's scaled time, and it hands the renderer the particles to draw.
// NOTE: at most one exists at a time; components find it through Find.
class AnimModule final : public EngineModule, public IFrameStep, public IDrawSource {
public:
    explicit AnimModule(Runtime& runtime);
    ~AnimModule() override;
    AnimModule(const AnimModule&) = delete;
    AnimModule& operator=(const AnimModule&) = delete;

    static AnimModule* Find();

    void Add(Animator& animator);
    void Add(ParticleSystem& system);

    void RunFrameStep() override;
    void Advance(float deltaTime);
    // Draws the particles of the running systems for a camera.
    void EmitDraws(DrawList& list, const Camera* camera, int cameraRank) override;

    // Registers the "animation" and "animator" resource categories of the runtime.
    static void RegisterCategories();

private:
    Runtime& m_Runtime;
    std::vector<Ref<Animator>> m_Animators;
    std::vector<Ref<ParticleSystem>> m_Particles;
};

}  // namespace engine
