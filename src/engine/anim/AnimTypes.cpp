/*
 * Makes the animation components known to the serializer: the names under which content files set
 * their values, and the messages that can be sent to them by name. It also registers the
 * properties that clips may animate and the animator actions. RegisterEngineTypes calls it once
 * per process, before Engine::Create makes the modules.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorActions.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/SpriteField.h"
#include "engine/serial/TypeRegistry.h"

namespace engine {

void RegisterAnimTypes() {
    // The clip loader reports a curve whose property is not registered and drops it, so this must
    // happen before the first clip is loaded.
    AnimatedProperties::RegisterCoreProperties();
    AnimatedProperties::RegisterRenderProperties();
    TypeRegistry::Get()
        .Component<Animator>("Animator")
        .Custom(
            "controller",
            [](Animator& animator, const Json& value, ReadContext& ctx) {
                // Read into a local first, so that a value that cannot be read leaves the
                // animator's controller alone, and a good one goes through SetController instead
                // of being written to a member.
                Ref<AnimatorController> controller;
                if (FieldTraits<Ref<AnimatorController>>::Read(controller, value, ctx)) animator.SetController(controller.Get());
            },
            [](const Animator& animator, const WriteContext& ctx) {
                return FieldTraits<Ref<AnimatorController>>::Write(Ref<AnimatorController>(animator.GetController()), ctx);
            })
        .Property("speed", &Animator::GetSpeed, &Animator::SetSpeed)
        .Message("Play", [](Animator& animator, std::string_view state) { animator.Play(state); });
    // Plain settings are bound straight to the members. The sorting values go through their
    // getters and setters, so loading them runs the same code as setting them from the game.
    TypeRegistry::Get()
        .Component<ParticleSystem>("ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("emissionRate", &ParticleSystem::emissionRate)
        .Field("burstCount", &ParticleSystem::burstCount)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("spreadAngle", &ParticleSystem::spreadAngle)
        .Field("seed", &ParticleSystem::seed)
        .Field("sprite", &ParticleSystem::sprite)
        .Property("sortingLayerName", &ParticleSystem::GetSortingLayerName, &ParticleSystem::SetSortingLayerName)
        .Property("sortingOrder", &ParticleSystem::GetSortingOrder, &ParticleSystem::SetSortingOrder)
        .Message("Play", &ParticleSystem::Play)
        .Message("Stop", [](ParticleSystem& particles) { particles.Stop(); });
    RegisterAnimatorActions();
}

}  // namespace engine
