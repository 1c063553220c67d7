/*
 * Drives animators and particle systems once a frame and turns particles into draw items.
 * Components add themselves through Add and are held by Ref; Advance updates those that are active
 * and then drops the disabled and destroyed ones, clearing m_Registered so that they can be added
 * again. The renderer asks for the particles separately through EmitDraws, once for a given
 * camera. The constructor hooks the module into the runtime and the renderer, and the destructor
 * undoes both.
 */
#include "engine/anim/AnimModule.h"

#include <cassert>

#include "engine/anim/AnimLoaders.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {
AnimModule* g_Module = nullptr;
}  // namespace

// The renderer has to exist already, or the module is not added as a draw source and no particles
// are drawn; Engine::Create makes it first.
AnimModule::AnimModule(Runtime& runtime) : m_Runtime(runtime) {
    assert(!g_Module && "only one AnimModule may exist at a time");
    g_Module = this;
    m_Animators.reserve(64);
    m_Particles.reserve(16);
    RegisterCategories();
    m_Runtime.SetFrameStep(FrameStage::Animators, this);
    if (RenderSystem* renderer = RenderSystem::Current()) renderer->AddSource(this);
}

AnimModule::~AnimModule() {
    if (RenderSystem* renderer = RenderSystem::Current()) renderer->RemoveSource(this);
    // Clears the step just when this runtime is still the current one, so that no pointer to the
    // freed module stays behind in it.
    if (Runtime::Exists() && &Runtime::Current() == &m_Runtime) m_Runtime.SetFrameStep(FrameStage::Animators, nullptr);
    g_Module = nullptr;
}

AnimModule* AnimModule::Find() { return g_Module; }

void AnimModule::RegisterCategories() {
    Resources::RegisterCategory(AnimationClip::kCategory, {".anim", ".json"}, LoadAnimationClip);
    Resources::RegisterCategory(AnimatorController::kCategory, {".controller", ".json"}, LoadAnimatorController);
}

void AnimModule::Add(Animator& animator) { m_Animators.emplace_back(&animator); }

void AnimModule::Add(ParticleSystem& system) { m_Particles.emplace_back(&system); }

void AnimModule::RunFrameStep() { Advance(m_Runtime.GetTime().deltaTime); }

void AnimModule::Advance(float deltaTime) {
    // By index up to the count at the start: events may enable more animators.
    const std::size_t animators = m_Animators.size();
    // Those added during the loop land behind the count and get their first update in the next
    // Advance. An index also stays good when the vector reallocates, which an iterator would not.
    for (std::size_t i = 0; i < animators; ++i) {
        Animator* animator = m_Animators[i].Get();
        if (animator && animator->IsActiveAndEnabled()) animator->Update(deltaTime);
    }
    // Disabled ones leave the list; enabling them adds them again.
    std::erase_if(m_Animators, [](const Ref<Animator>& ref) {
        // A destroyed animator gives null here and is dropped without touching its flag.
        Animator* animator = ref.Get();
        if (animator && animator->IsActiveAndEnabled()) return false;
        // Without this reset the animator would still count as registered while it is no longer in
        // the list.
        if (animator) animator->m_Registered = false;
        return true;
    });
    const std::size_t systems = m_Particles.size();
    for (std::size_t i = 0; i < systems; ++i) {
        ParticleSystem* system = m_Particles[i].Get();
        if (system && system->IsActiveAndEnabled()) system->Simulate(deltaTime);
    }
    std::erase_if(m_Particles, [](const Ref<ParticleSystem>& ref) {
        ParticleSystem* system = ref.Get();
        if (system && system->IsActiveAndEnabled()) return false;
        if (system) system->m_Registered = false;
        return true;
    });
}

// Emits one square for each living particle, already projected to the screen.
void AnimModule::EmitDraws(DrawList& list, const Camera* camera, int cameraRank) {
    if (!camera) return;
    const Matrix4x4 toScreen = camera->GetWorldToScreenMatrix();
    for (const Ref<ParticleSystem>& ref : m_Particles) {
        const ParticleSystem* system = ref.Get();
        if (!system || !system->IsActiveAndEnabled() || system->GetParticles().empty()) continue;
        const GameObject& object = system->GetGameObject();
        // The layer number picks one bit of the mask: layer 5 tests 1 << 5 = 32. The & 31 keeps
        // the shift within 32 bits.
        if ((camera->GetCullingMask() & (1 << (object.GetLayer() & 31))) == 0) continue;
        const Sprite* sprite = system->sprite.Get();
        for (const Particle& particle : system->GetParticles()) {
            const float half = particle.size * 0.5f;
            // The square lies in the world's XY plane with the particle in its centre: size 2 at
            // (3, 1) spans (2, 0) to (4, 2).
            const Vector3 corners[4] = {particle.position + Vector3(-half, -half, 0), particle.position + Vector3(half, -half, 0),
                                        particle.position + Vector3(half, half, 0), particle.position + Vector3(-half, half, 0)};
            DrawItem item;
            item.kind = DrawKind::Sprite;
            item.texture = sprite ? sprite->GetTexture() : nullptr;
            if (sprite) item.uv = sprite->GetRect();
            float depth = 0;
            for (int i = 0; i < 4; ++i) {
                const Vector4 s = toScreen * Vector4(corners[i], 1);
                item.corners[static_cast<std::size_t>(i)] = {s.x, s.y};
                // Adds a quarter of each corner's depth, which gives the average of the four.
                depth += s.z * 0.25f;
            }
            // The whole particle is dropped by its average depth; it is not cut at the clip
            // planes.
            if (depth < camera->GetNearClipPlane() || depth > camera->GetFarClipPlane()) continue;
            item.color = particle.color;
            item.sourceId = object.GetInstanceID();
            item.cameraRank = cameraRank;
            // Layer and order belong to the system, so its particles differ from each other in
            // depth alone.
            item.layer = system->GetSortingLayerValue();
            item.order = system->GetSortingOrder();
            item.depth = depth;
            list.Add(item);
        }
    }
}

}  // namespace engine
