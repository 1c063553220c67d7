/*
 * Runs a small particle emitter. OnEnable and Play hand the system to the anim module once, and
 * Simulate then does one step: it ages and moves the living particles, removes the dead, and emits
 * new ones from a burst flag and a fractional debt. Playing and emitting are separate states, so a
 * non-looping system that has finished emitting still counts as playing until its last particle
 * dies.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/AnimModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SortingLayer.h"

namespace engine {

float ParticleSystem::Random01() {
    // xorshift32: the same seed gives the same particles, so that runs repeat.
    if (m_State == 0) m_State = seed ? seed : 0x9e3779b9u;
    // Zero is the one state these shifts can never leave, which is why it is replaced above.
    m_State ^= m_State << 13;
    m_State ^= m_State >> 17;
    m_State ^= m_State << 5;
    // The top 24 bits fit a float exactly, so the result stays below 1: at most 16777215 /
    // 16777216.
    return static_cast<float>(m_State >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::SetSortingLayerName(std::string name) {
    const int value = SortingLayer::GetLayerValueFromName(name);
    if (value < 0) {
        Log::Error(Str("ParticleSystem on '", GetGameObject().GetName(), "': unknown sorting layer '", name, "'; drawn on Default"));
        m_SortingLayerName = std::string(SortingLayer::GetDefaultName());
        m_SortingLayerValue = std::max(0, SortingLayer::GetLayerValueFromName(m_SortingLayerName));
        return;
    }
    m_SortingLayerName = std::move(name);
    m_SortingLayerValue = value;
}

void ParticleSystem::Play() {
    if (!m_Playing) {
        m_Elapsed = 0;
        m_EmitDebt = 0;
        m_BurstDue = burstCount > 0;
    }
    m_Playing = true;
    m_Emitting = true;
    if (!m_Registered) {
        if (AnimModule* module = AnimModule::Find()) {
            module->Add(*this);
            m_Registered = true;
        }
    }
}

void ParticleSystem::Stop(bool clear) {
    m_Playing = false;
    m_Emitting = false;
    if (clear) m_Particles.clear();
}

void ParticleSystem::OnEnable() {
    if (!m_Woken) {
        m_Woken = true;
        if (maxParticles > kMaxParticles) {
            Log::Error(Str("ParticleSystem on '", GetGameObject().GetName(), "': maxParticles ", maxParticles, " is more than the ",
                           kMaxParticles, " a system keeps; ", kMaxParticles, " are kept"));
            maxParticles = kMaxParticles;
        }
        m_Particles.reserve(static_cast<std::size_t>(std::max(0, maxParticles)));
        if (playOnAwake) Play();
    }
    if (!m_Registered) {
        if (AnimModule* module = AnimModule::Find()) {
            module->Add(*this);
            m_Registered = true;
        }
    }
}

void ParticleSystem::Emit(int count) {
    const Transform& transform = GetTransform();
    const Vector3 origin = transform.GetPosition();
    const Vector3 up = transform.TransformDirection({0, 1, 0});
    const Vector3 side = transform.TransformDirection({1, 0, 0});
    // Dividing by 360 both halves the cone and turns degrees into radians: 30 gives about 0.262,
    // that is 15 degrees to each side.
    const float halfSpread = spreadAngle * std::numbers::pi_v<float> / 360.0f;
    for (int i = 0; i < count && static_cast<int>(m_Particles.size()) < maxParticles; ++i) {
        const float angle = (Random01() * 2 - 1) * halfSpread;
        Particle p;
        p.position = origin;
        p.velocity = (up * std::cos(angle) + side * std::sin(angle)) * startSpeed;
        p.lifetime = std::max(1e-3f, startLifetime);
        p.size = startSize;
        p.color = startColor;
        m_Particles.push_back(p);
    }
}

void ParticleSystem::Simulate(float deltaTime) {
    if (deltaTime <= 0) return;
    for (Particle& p : m_Particles) {
        p.age += deltaTime;
        p.velocity.y -= gravity * deltaTime;
        p.position += p.velocity * deltaTime;
    }
    // The dead go before the emission below, so their places count as free under maxParticles in
    // the same step.
    std::erase_if(m_Particles, [](const Particle& p) { return p.age >= p.lifetime; });

    if (m_Emitting) {
        if (m_BurstDue) {
            m_BurstDue = false;
            Emit(burstCount);
        }
        float emitFor = deltaTime;
        if (!loop && m_Elapsed + deltaTime >= duration) {
            // Only the rest of the duration emits: with 5 s, 4.99 s elapsed and a 0.02 s step,
            // that is 0.01 s.
            emitFor = std::max(0.0f, duration - m_Elapsed);
            m_Emitting = false;
        }
        // No more than maxParticles can be due: the debt stays a count an int holds.
        m_EmitDebt = std::clamp(m_EmitDebt + emitFor * emissionRate, 0.0f, static_cast<float>(std::max(0, maxParticles)));
        // Whole particles leave now and the fraction waits: at 10 a second and 60 steps a second
        // each step adds 0.167, so about every sixth step emits one.
        const int count = static_cast<int>(std::floor(m_EmitDebt));
        m_EmitDebt -= static_cast<float>(count);
        Emit(count);
        m_Elapsed += deltaTime;
        if (loop && duration > 0 && m_Elapsed >= duration) {
            // The overshoot is kept so that the cycles do not drift; the new cycle's burst leaves
            // in the next step.
            m_Elapsed = std::fmod(m_Elapsed, duration);
            m_BurstDue = burstCount > 0;
        }
    }
    if (m_Playing && !m_Emitting && m_Particles.empty()) m_Playing = false;
}

}  // namespace engine
