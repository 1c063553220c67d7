/*
 * Builds a clip's curves and events and reads its object curves. Object keys and events are put in
 * time order as they are added, and the reading code relies on that order to stop early.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

// Takes the last key at or before the time. With keys at 0.2 and 0.5, time 0.1 gives the first
// key, 0.49 also the first and 0.5 the second. Of keys with equal times, the last one wins.
Object* ObjectCurveBinding::Evaluate(float time) const {
    if (keys.empty()) return nullptr;
    const Key* current = &keys.front();
    for (const Key& key : keys) {
        if (key.time > time) break;
        current = &key;
    }
    return current->value.Get();
}

void AnimationClip::AddCurve(std::string path, std::string property, AnimationCurve curve) {
    m_Curves.push_back({std::move(path), std::move(property), std::move(curve)});
}

void AnimationClip::AddObjectCurve(ObjectCurveBinding binding) {
    std::stable_sort(binding.keys.begin(), binding.keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    m_ObjectCurves.push_back(std::move(binding));
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // upper_bound places an event after those with the same time, so they are sent in the order
    // they were added.
    auto at = std::upper_bound(m_Events.begin(), m_Events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    m_Events.insert(at, std::move(event));
}

void AnimationClip::MeasureLength() {
    // Starting at 0 keeps the length from going negative, and an empty clip measures 0.
    float length = 0;
    for (const auto& binding : m_Curves) length = std::max(length, binding.curve.GetEndTime());
    for (const auto& binding : m_ObjectCurves) {
        if (!binding.keys.empty()) length = std::max(length, binding.keys.back().time);
    }
    for (const auto& event : m_Events) length = std::max(length, event.time);
    m_Length = length;
}

}  // namespace engine
