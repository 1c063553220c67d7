/*
 * Evaluates keyed curves: a time is first wrapped into the keys' span, then the segment around it
 * is found by binary search and interpolated. Both steps need the keys sorted by time, which
 * SetKeys and AddKey maintain.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    m_Keys = std::move(keys);
    std::stable_sort(m_Keys.begin(), m_Keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

void AnimationCurve::AddKey(Keyframe key) {
    auto at = std::upper_bound(m_Keys.begin(), m_Keys.end(), key.time, [](float t, const Keyframe& k) { return t < k.time; });
    m_Keys.insert(at, key);
}

void AnimationCurve::MakeLinear() {
    for (std::size_t i = 0; i < m_Keys.size(); ++i) {
        Keyframe& key = m_Keys[i];
        // Keys at the same time have no finite slope, so they get 0 instead of a division by zero.
        // For keys (0, 0), (1, 90), (3, 90) the middle key arrives with slope 90 and leaves with
        // 0.
        auto slope = [](const Keyframe& a, const Keyframe& b) {
            const float dt = b.time - a.time;
            return dt > 0 ? (b.value - a.value) / dt : 0.0f;
        };
        key.inTangent = i > 0 ? slope(m_Keys[i - 1], key) : 0.0f;
        key.outTangent = i + 1 < m_Keys.size() ? slope(key, m_Keys[i + 1]) : 0.0f;
    }
}

// Maps a time outside the keys into their span. With keys from 1 to 3, Loop turns 6 into 2: the
// offset 5 leaves 1 after division by the span 2. PingPong turns 4 into 2: the offset 3 lies on
// the way back and mirrors to 4 - 3 = 1.
float AnimationCurve::Wrap(float time) const {
    const float start = GetStartTime();
    const float end = GetEndTime();
    const float span = end - start;
    if (span <= 0) return time;
    // A looping curve maps its end to its start: the time's fraction of the span counts.
    const bool after = time > end || (time == end && m_PostWrap == CurveWrap::Loop);
    if (time >= start && !after) return time;
    const CurveWrap wrap = time < start ? m_PreWrap : m_PostWrap;
    switch (wrap) {
        case CurveWrap::Clamp: return std::clamp(time, start, end);
        case CurveWrap::Loop: {
            float offset = std::fmod(time - start, span);
            // fmod keeps the sign of its first operand, so a time before the start gives a
            // negative offset. Looping over 1 to 3, time 0 has offset -1, which becomes 1.
            if (offset < 0) offset += span;
            return start + offset;
        }
        case CurveWrap::PingPong: {
            float offset = std::fmod(time - start, 2 * span);
            if (offset < 0) offset += 2 * span;
            return start + (offset <= span ? offset : 2 * span - offset);
        }
    }
    return time;
}

float AnimationCurve::Evaluate(float time) const {
    if (m_Keys.empty()) return 0;
    if (m_Keys.size() == 1) return m_Keys.front().value;
    time = Wrap(time);
    // These two returns also guarantee that the search below finds a key with another before it,
    // so both next and next - 1 can be dereferenced.
    if (time <= m_Keys.front().time) return m_Keys.front().value;
    if (time >= m_Keys.back().time) return m_Keys.back().value;
    // The segment [k0, k1] with k0.time <= time < k1.time.
    const auto next = std::upper_bound(m_Keys.begin(), m_Keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    const float dt = k1.time - k0.time;
    if (dt <= 0) return k1.value;
    // The tangents are slopes per second while s runs from 0 to 1, hence the factor dt on them
    // below. Between (0, 0) and (2, 10) with tangents 5, time 1 has s = 0.5 and gives 1.25 + 5 -
    // 1.25 = 5, the straight line's value.
    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

}  // namespace engine
