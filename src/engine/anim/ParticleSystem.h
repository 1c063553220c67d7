#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {

// One emitted particle, in world space.
struct Particle {
    Vector3 position{0, 0, 0};
    Vector3 velocity{0, 0, 0};
    float age = 0;
    float lifetime = 1;
    float size = 0.1f;
    Color color;
};

// Simple emitted sprites: particles leave the object's position at a rate (and in a
// burst at the start), fly in a cone around the object's up axis, fall with gravity and
// die after their lifetime. The anim module advances it in the animator step with game
// time and draws each particle as its sprite, a square of its size, on the system's
// sorting layer. A non-looping system emits for `duration` seconds.
// It deliberately has no curves over lifetime, collisions or sub-emitters.
class ParticleSystem : public Component {
public:
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 1;
    float startSpeed = 1;
    float startSize = 0.1f;
    Color startColor;
    float emissionRate = 10;   // particles per second
    int burstCount = 0;        // particles at the start of each play
    int maxParticles = 100;    // at most kMaxParticles
    static constexpr int kMaxParticles = 10000;
    float gravity = 0;         // units per second squared, downwards
    float spreadAngle = 30;    // full cone angle in degrees around the up axis
    std::uint32_t seed = 1;
    Ref<Sprite> sprite;        // drawn for each particle; none: plain squares

    const std::string& GetSortingLayerName() const { return m_SortingLayerName; }
    // An unknown layer is a diagnostic; the particles then draw on "Default".
    void SetSortingLayerName(std::string name);
    int GetSortingLayerValue() const { return m_SortingLayerValue; }
    int GetSortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    // Starts emitting (again from the start of its duration when it had stopped).
    void Play();
    // Stops emitting; living particles fly on until they die unless clear.
    void Stop(bool clear = false);
    void Clear() { m_Particles.clear(); }
    // Between Play and Stop (or the end of a non-looping system's particles).
    bool IsPlaying() const { return m_Playing; }
    bool IsEmitting() const { return m_Emitting; }
    // Playing, or particles still alive.
    bool IsAlive() const { return m_Playing || !m_Particles.empty(); }
    std::size_t GetParticleCount() const { return m_Particles.size(); }
    const std::vector<Particle>& GetParticles() const { return m_Particles; }

    // Advances the system by deltaTime seconds.
    void Simulate(float deltaTime);

    void OnEnable() override;

private:
    friend class AnimModule;
    void Emit(int count);
    float Random01();

    std::vector<Particle> m_Particles;
    std::string m_SortingLayerName = "Default";
    int m_SortingLayerValue = 0;
    int m_SortingOrder = 0;
    float m_Elapsed = 0;
    float m_EmitDebt = 0;
    std::uint32_t m_State = 0;
    bool m_Playing = false;
    bool m_Emitting = false;
    bool m_BurstDue = false;
    bool m_Woken = false;
    bool m_Registered = false;
};

}  // namespace engine
