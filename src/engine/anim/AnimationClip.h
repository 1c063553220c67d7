#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Asset.h"
#include "engine/core/MessageValue.h"
#include "engine/core/Ref.h"

namespace engine {

// A float curve driving one property of an object at a path below the animator's object
// ("" is the animator's object itself, "Leaf/Handle" a descendant).
struct FloatCurveBinding {
    std::string path;
    std::string property;
    AnimationCurve curve;
};

// Objects set at times (sprite swaps): each key holds until the next.
struct ObjectCurveBinding {
    struct Key {
        float time = 0;
        Ref<Object> value;
    };
    std::string path;
    std::string property;
    std::vector<Key> keys;  // by time

    Object* Evaluate(float time) const;
};

// At `time`, the animator's object receives the message `functionName` with the argument.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    MessageValue parameter;
};

// Keyed values over time that an Animator plays on an object tree: float curves, object
// curves and events. Clips are shared assets; content writes them as JSON resources:
//     {"length": 1.0,
//      "curves": [{"path": "Leaf", "property": "localEulerAngles.z", "keys": [[0, 0], [1, 90]]}],
//      "objectCurves": [{"path": "", "property": "SpriteRenderer.sprite", "keys": [[0, "Pictures/a"], [0.5, null]]}],
//      "events": [{"time": 1.0, "function": "onNBAnimateComplete"}, {"time": 0.5, "function": "onNBEvent", "string": "Half"}]}
// A key is [time, value] (the curve runs straight between such keys) or [time, value,
// inTangent, outTangent], where "inf" makes a step. A curve may say "constant": true.
class AnimationClip : public Asset {
public:
    static constexpr const char* kCategory = "animation";

    // The clip's own length, or its last key or event time when none was given.
    float GetLength() const { return m_Length; }
    void SetLength(float length) { m_Length = length; }

    const std::vector<FloatCurveBinding>& GetCurves() const { return m_Curves; }
    const std::vector<ObjectCurveBinding>& GetObjectCurves() const { return m_ObjectCurves; }
    const std::vector<AnimationEvent>& GetEvents() const { return m_Events; }

    void AddCurve(std::string path, std::string property, AnimationCurve curve);
    void AddObjectCurve(ObjectCurveBinding binding);
    void AddEvent(AnimationEvent event);
    // Removes every event. NOTE: a clip is shared: every animator playing it loses them.
    void ClearEvents() { m_Events.clear(); }

    // Length from the curves and events when the file gave none.
    void MeasureLength();

private:
    std::vector<FloatCurveBinding> m_Curves;
    std::vector<ObjectCurveBinding> m_ObjectCurves;
    std::vector<AnimationEvent> m_Events;  // by time
    float m_Length = 0;
};

}  // namespace engine
