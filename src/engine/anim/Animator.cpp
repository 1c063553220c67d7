/*
 * Advances each layer's state time, writes the clip's values to the object tree and sends the
 * events passed. Layers are built lazily from the controller, and a layer's curves are resolved to
 * objects once, when its state starts or its clip changes, and then reused every frame. Event
 * receivers may call back into the animator, so Play and SetController raise m_Serial, and a
 * running update stops as soon as it sees that number change.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// The clip time a state shows after `time` seconds in it.
float ClipTime(double time, float length, bool loop) {
    if (length <= 0) return 0;
    // A looping clip at exactly its length shows time 0, while a clip that does not loop holds its
    // end: for length 1, time 2.5 gives 0.5 and 1 respectively.
    if (loop) return static_cast<float>(std::fmod(time, static_cast<double>(length)));
    return static_cast<float>(std::min(time, static_cast<double>(length)));
}

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::SetController(AnimatorController* controller) {
    m_Controller = Ref<AnimatorController>(controller);
    // Emptying the layers makes EnsureLayers start every layer again from its default state, even
    // when the same controller is set again.
    m_Layers.clear();
    m_LayersOf = nullptr;
    ++m_Serial;
}

void Animator::EnsureLayers() const {
    const AnimatorController* controller = m_Controller.Get();
    // Rebuilds when the controller or its number of layers changes, and then all layers lose their
    // state and time. It is const, with mutable members, so that the queries can call it before
    // the first update.
    if (controller == m_LayersOf && m_Layers.size() == (controller ? controller->GetLayers().size() : 0)) return;
    m_LayersOf = controller;
    m_Layers.clear();
    if (!controller) return;
    m_Layers.resize(controller->GetLayers().size());
    for (std::size_t i = 0; i < m_Layers.size(); ++i) {
        const AnimatorLayerDef& def = controller->GetLayers()[i];
        // A default state outside the layer's states becomes -1, which means the layer plays
        // nothing until Play picks a state.
        const int initial = def.defaultState >= 0 && def.defaultState < static_cast<int>(def.states.size()) ? def.defaultState : -1;
        m_Layers[i].state = initial;
        m_Layers[i].fresh = initial >= 0;
    }
}

// Ensures the layers exist and checks both indices, so a non-null result also means that
// m_Layers[layer] can be read.
const AnimatorStateDef* Animator::StateOf(int layer) const {
    EnsureLayers();
    const AnimatorController* controller = m_Controller.Get();
    if (!controller || layer < 0 || layer >= static_cast<int>(m_Layers.size())) return nullptr;
    const int state = m_Layers[static_cast<std::size_t>(layer)].state;
    const auto& states = controller->GetLayers()[static_cast<std::size_t>(layer)].states;
    return state >= 0 && state < static_cast<int>(states.size()) ? &states[static_cast<std::size_t>(state)] : nullptr;
}

int Animator::GetLayerCount() const {
    const AnimatorController* controller = m_Controller.Get();
    return controller ? static_cast<int>(controller->GetLayers().size()) : 0;
}

bool Animator::HasState(int layer, std::string_view state) const {
    const AnimatorController* controller = m_Controller.Get();
    if (!controller || layer < 0 || layer >= GetLayerCount()) return false;
    return controller->GetLayers()[static_cast<std::size_t>(layer)].FindState(state) >= 0;
}

std::vector<AnimationClip*> Animator::GetClips() const {
    const AnimatorController* controller = m_Controller.Get();
    return controller ? controller->GetClips() : std::vector<AnimationClip*>{};
}

AnimationClip* Animator::GetCurrentClip(int layer) const {
    const AnimatorStateDef* state = StateOf(layer);
    return state ? state->clip.Get() : nullptr;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    const AnimatorStateDef* state = StateOf(layer);
    if (!state) return info;
    const AnimationClip* clip = state->clip.Get();
    info.name = state->name;
    info.length = clip ? clip->GetLength() : 0;
    info.speed = state->speed;
    info.loop = state->loop;
    // The stored time is not cut at the clip's end, even without looping: 3 seconds in a clip of 2
    // give 1.5. A state without a clip, or with a clip of length 0, reports 0.
    const double time = m_Layers[static_cast<std::size_t>(layer)].time;
    info.normalizedTime = info.length > 0 ? static_cast<float>(time / info.length) : 0.0f;
    return info;
}

// Only records what to play: the objects are resolved and changed at the next Update. A failed
// lookup leaves the current state running.
void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    EnsureLayers();
    const AnimatorController* controller = m_Controller.Get();
    if (!controller) {
        Log::Warning(Str("Animator on '", GetGameObject().GetName(), "': Play('", state, "') without a controller"));
        return;
    }
    const auto& layers = controller->GetLayers();
    int index = -1;
    if (layer < 0) {
        for (std::size_t i = 0; i < layers.size(); ++i) {
            // On success layer takes the index found. If no layer has the state it stays negative,
            // which selects the warning's wording below.
            index = layers[i].FindState(state);
            if (index >= 0) {
                layer = static_cast<int>(i);
                break;
            }
        }
    } else if (layer < static_cast<int>(layers.size())) {
        index = layers[static_cast<std::size_t>(layer)].FindState(state);
    }
    if (index < 0) {
        Log::Warning(Str("Animator on '", GetGameObject().GetName(), "': no state '", state, "'",
                         layer >= 0 ? Str(" in layer ", layer) : std::string(" in any layer")));
        return;
    }
    Layer& target = m_Layers[static_cast<std::size_t>(layer)];
    // Only negative infinity means continue. A state that does not loop and has reached its end
    // also counts as playing, so it is not restarted; that takes an explicit time such as 0.
    if (std::isinf(normalizedTime) && normalizedTime < 0) {
        if (target.state == index) return;  // already playing: it goes on
        target.time = 0;
    } else {
        const AnimationClip* clip = layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(index)].clip.Get();
        // With a clip of 2 seconds, 0.25 starts at 0.5 seconds. Negative fractions and states
        // without a clip start at 0.
        target.time = std::max(0.0, static_cast<double>(normalizedTime) * (clip ? clip->GetLength() : 0.0f));
    }
    target.state = index;
    // The flag makes the next update resolve the targets again, even for the same clip, and count
    // events lying exactly at the start time.
    target.fresh = true;
    ++m_Serial;
}

// Resolves the clip's paths and property names to objects. A curve whose target is not found is
// left out with a warning and the rest still play. Objects added to the tree later are picked up
// only at the next binding. The bindings point into the clip's curve vectors, so a clip must not
// gain curves while it is bound.
void Animator::Bind(Layer& layer, const AnimationClip* clip) {
    // Set even for a null clip, so that Update's comparison matches next time and does not bind
    // again each frame.
    layer.bound = clip;
    layer.floats.clear();
    layer.objects.clear();
    if (!clip) return;
    GameObject& self = GetGameObject();
    auto targetAt = [&](const std::string& path) -> GameObject* {
        if (path.empty()) return &self;
        Transform* t = self.GetTransform().Find(path);
        if (!t) {
            Log::Warning(Str("Animator on '", self.GetName(), "': clip '", clip->GetName(), "' animates '", path, "', which it does not have"));
            return nullptr;
        }
        return &t->GetGameObject();
    };
    auto animatedOn = [&](GameObject* target, const AnimatedProperty& property, const std::string& name) -> Object* {
        Object* animated = target ? property.find(*target) : nullptr;
        if (target && !animated) {
            Log::Warning(Str("Animator on '", self.GetName(), "': clip '", clip->GetName(), "' animates ", name, " of '", target->GetName(),
                             "', which has nothing to animate for it"));
        }
        return animated;
    };
    for (const FloatCurveBinding& curve : clip->GetCurves()) {
        const AnimatedProperty* property = AnimatedProperties::Find(curve.property);
        if (!property || !property->setFloat) continue;  // the clip's loader reported it
        if (Object* animated = animatedOn(targetAt(curve.path), *property, curve.property)) {
            layer.floats.push_back({Ref<Object>(animated), property, &curve.curve});
        }
    }
    for (const ObjectCurveBinding& curve : clip->GetObjectCurves()) {
        const AnimatedProperty* property = AnimatedProperties::Find(curve.property);
        if (!property || !property->setObject) continue;
        if (Object* animated = animatedOn(targetAt(curve.path), *property, curve.property)) {
            layer.objects.push_back({Ref<Object>(animated), property, &curve});
        }
    }
}

void Animator::Apply(Layer& layer, float clipTime) {
    for (const FloatBinding& binding : layer.floats) {
        // A target is looked up through its Ref each time and skipped when that yields null.
        // Layers are applied in order, so a later layer overwrites an earlier one on the same
        // property.
        if (Object* target = binding.target.Get()) binding.property->setFloat(*target, binding.curve->Evaluate(clipTime));
    }
    for (const ObjectBinding& binding : layer.objects) {
        if (Object* target = binding.target.Get()) binding.property->setObject(*target, binding.curve->Evaluate(clipTime));
    }
}

// Sends events after from, up to and including to. Excluding from keeps an event that ended the
// last update from being sent twice; includeFrom lifts this for a state that has just started, so
// an event at its start time is not lost.
bool Animator::SendEvents(const AnimationClip& clip, double from, double to, bool loop, bool includeFrom) {
    const double length = clip.GetLength();
    const unsigned serial = m_Serial;
    GameObject& self = GetGameObject();
    // The events of one pass over the clip between two clip times.
    auto pass = [&](double a, double b, bool inclusive) {
        // By index and size each time: a receiver may clear the clip's events.
        for (std::size_t i = 0; i < clip.GetEvents().size(); ++i) {
            const AnimationEvent& event = clip.GetEvents()[i];
            const double t = event.time;
            // Events are sorted by time, so none after this one can lie in the range.
            if (t > b) break;
            if (t < a || (t == a && !inclusive)) continue;
            if (m_SendDepth == m_EventCopies.size()) m_EventCopies.emplace_back();
            EventCopy& copy = m_EventCopies[m_SendDepth];
            copy.function.assign(event.functionName);
            copy.parameter = event.parameter;
            // Raised only during the send: if the receiver makes this animator send again, the
            // inner send takes the next slot, and this function name and parameter stay intact.
            ++m_SendDepth;
            self.SendMessage(copy.function, copy.parameter);
            --m_SendDepth;
            // A receiver that called Play, set a controller or disabled the animator ends the
            // sending, and the remaining events of this update are dropped.
            if (m_Serial != serial || !IsActiveAndEnabled()) return false;
        }
        return true;
    };
    if (!loop || length <= 0) {
        const double end = std::max(0.0, length);
        // Times are cut at the clip's end. For length 1, going from 0.9 to 1.2 sends the event at
        // 1; the next step, 1.2 to 1.5, becomes 1 to 1 and sends nothing.
        return pass(std::min(from, end), std::min(to, end), includeFrom);
    }
    // Looping: the rest of the first cycle, each whole cycle crossed, then the start of
    // the last one. Beyond kMaxCyclesPerUpdate whole cycles (a speed or a clip length that
    // crosses many in one frame) the others send nothing: a frame's work stays bounded
    // whatever the values.
    const double firstCycle = std::floor(from / length);
    // For length 1, going from 0.8 to 2.3 gives cycles 0 and 2: events after 0.8 up to 1, one
    // whole cycle, then 0 to 0.3.
    const double lastCycle = std::max(firstCycle, std::floor(to / length));
    // Converts state time to clip time within a given cycle; the clamp keeps rounding from pushing
    // it slightly outside the clip.
    auto within = [&](double time, double cycle) { return std::clamp(time - cycle * length, 0.0, length); };
    if (lastCycle == firstCycle) return pass(within(from, firstCycle), within(to, firstCycle), includeFrom);
    if (!pass(within(from, firstCycle), length, includeFrom)) return false;
    // Into each next cycle: its events at 0 fire as it begins.
    const double whole = std::min(lastCycle - firstCycle - 1, static_cast<double>(kMaxCyclesPerUpdate));
    for (double cycle = 0; cycle < whole; ++cycle) {
        if (!pass(0, length, true)) return false;
    }
    // When to falls exactly on a cycle's start, this sends the events at 0 right away. The next
    // update starts from that time exclusively and does not repeat them.
    return pass(0, within(to, lastCycle), true);
}

void Animator::Update(float deltaTime) {
    EnsureLayers();
    const AnimatorController* controller = m_Controller.Get();
    if (!controller) return;
    const unsigned serial = m_Serial;
    for (std::size_t i = 0; i < m_Layers.size(); ++i) {
        Layer& layer = m_Layers[i];
        if (layer.state < 0) continue;
        const AnimatorStateDef& state = controller->GetLayers()[i].states[static_cast<std::size_t>(layer.state)];
        const AnimationClip* clip = state.clip.Get();
        if (layer.bound != clip || layer.fresh) Bind(layer, clip);
        const double from = layer.time;
        // A negative product of the speeds runs the state backwards until it stops at 0. Such
        // steps still apply the pose but send no events.
        const double advance = static_cast<double>(deltaTime) * m_Speed * state.speed;
        layer.time = std::max(0.0, from + advance);
        const bool fresh = layer.fresh;
        // Cleared before any event is sent, so that a Play called by a receiver can set it again
        // and have it survive until the next update.
        layer.fresh = false;
        if (!clip) continue;
        // The pose is applied before the events, so receivers see the objects at the new time.
        Apply(layer, ClipTime(layer.time, clip->GetLength(), state.loop));
        // Returns instead of going on to the next layer: a receiver may have replaced the
        // controller, which empties m_Layers and leaves the layer reference dangling.
        if (advance > 0 && !SendEvents(*clip, from, layer.time, state.loop, fresh)) return;
        if (m_Serial != serial) return;
    }
}

void Animator::OnEnable() {
    // Being enabled again must not add the animator to the module twice. If no module is found the
    // flag stays false, and the next enable tries again.
    if (m_Registered) return;
    if (AnimModule* module = AnimModule::Find()) {
        module->Add(*this);
        m_Registered = true;
    }
}

}  // namespace engine
