#include "engine/anim/AnimModule.h"

#include <cassert>

#include "engine/anim/AnimLoaders.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {
AnimModule* g_Module = nullptr;
}  // namespace

AnimModule::AnimModule(Runtime& runtime) : m_Runtime(runtime) {
    assert(!g_Module && "only one AnimModule may exist at a time");
    g_Module = this;
    m_Animators.reserve(64);
    m_Particles.reserve(16);
    RegisterCategories();
    m_Runtime.SetFrameStep(FrameStage::Animators, this);
}

AnimModule::~AnimModule() {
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
    for (std::size_t i = 0; i < animators; ++i) {
        Animator* animator = m_Animators[i].Get();
        if (animator && animator->IsActiveAndEnabled()) animator->Update(deltaTime);
    }
    // Disabled ones leave the list; enabling them adds them again.
    std::erase_if(m_Animators, [](const Ref<Animator>& ref) {
        Animator* animator = ref.Get();
        if (animator && animator->IsActiveAndEnabled()) return false;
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

}  // namespace engine
