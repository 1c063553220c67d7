#pragma once
#include <deque>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

// What a layer plays now.
struct AnimatorStateInfo {
    std::string_view name;    // "" when the layer plays nothing
    float normalizedTime = 0; // time in the state over its length; grows past 1 (loops count)
    float length = 0;         // seconds of the clip
    float speed = 1;
    bool loop = false;

    bool IsName(std::string_view state) const { return !name.empty() && name == state; }
};

// Plays the states of a controller on its object tree. Each layer plays one state at a
// time; the animator advances its layers in the frame's animator step with the game time,
// applies the pose (the clips' values at the new time) and sends the clip events passed on
// the way to its object's components (ReceiveMessage) as messages.
// A disabled animator does not advance: its object keeps the last pose. Play chooses what
// plays from the next advance on; Update(0) applies that pose at once without events.
// It deliberately does not blend states: a Play switches at once.
class Animator : public Component {
public:
    // Play's time for "continue if the state already plays, else start it".
    static constexpr float kContinue = -std::numeric_limits<float>::infinity();
    // Whole cycles of a looping state whose events one update sends; those beyond are
    // passed over in silence.
    static constexpr int kMaxCyclesPerUpdate = 64;

    Animator();
    ~Animator() override;

    AnimatorController* GetController() const { return m_Controller.Get(); }
    void SetController(AnimatorController* controller);
    float GetSpeed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }

    // Plays a state on a layer (-1: the first layer that has it) from a time given as a
    // fraction of its length. An unknown state or layer is a diagnostic.
    void Play(std::string_view state, int layer = -1, float normalizedTime = kContinue);
    // Advances every layer by deltaTime (times the speeds), applies the pose and sends the
    // events passed. (The lifecycle's Update() does nothing; the anim module calls this.)
    using Component::Update;
    void Update(float deltaTime);

    int GetLayerCount() const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimationClip* GetCurrentClip(int layer) const;
    bool HasState(int layer, std::string_view state) const;
    // The controller's clips (see AnimatorController::GetClips).
    std::vector<AnimationClip*> GetClips() const;

    void OnEnable() override;

private:
    struct FloatBinding {
        Ref<Object> target;
        const AnimatedProperty* property;
        const AnimationCurve* curve;  // NOTE: clips live for the whole run
    };
    struct ObjectBinding {
        Ref<Object> target;
        const AnimatedProperty* property;
        const ObjectCurveBinding* curve;
    };
    struct Layer {
        int state = -1;
        double time = 0;  // seconds in the state, loops included
        bool fresh = false;
        const AnimationClip* bound = nullptr;
        std::vector<FloatBinding> floats;
        std::vector<ObjectBinding> objects;
    };

    void EnsureLayers() const;
    const AnimatorStateDef* StateOf(int layer) const;
    void Bind(Layer& layer, const AnimationClip* clip);
    void Apply(Layer& layer, float clipTime);
    // Sends the events between two times of the state; false when a receiver changed what plays.
    bool SendEvents(const AnimationClip& clip, double from, double to, bool loop, bool includeFrom);

    // The event being sent, copied out of the clip because a receiver may clear the clip's
    // events; one copy per nesting level (a deque keeps outer copies in place), reused so
    // that sending allocates nothing once warm.
    struct EventCopy {
        std::string function;
        MessageValue parameter;
    };

    Ref<AnimatorController> m_Controller;
    mutable std::vector<Layer> m_Layers;
    std::deque<EventCopy> m_EventCopies;
    std::size_t m_SendDepth = 0;
    mutable const AnimatorController* m_LayersOf = nullptr;
    unsigned m_Serial = 0;
    float m_Speed = 1;
    bool m_Registered = false;

    friend class AnimModule;
};

}  // namespace engine
