#pragma once
#include <limits>
#include <vector>

namespace engine {

// One key of a curve: a value at a time, with the slopes the curve leaves it with (out)
// and arrives at it with (in). An infinite slope makes the curve a step: it holds the
// previous key's value up to the next key.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

inline constexpr float kInfiniteTangent = std::numeric_limits<float>::infinity();

// What a curve does before its first key and after its last.
enum class CurveWrap {
    Clamp,     // holds the end value
    Loop,      // repeats the keys' span; the end time reads as the start
    PingPong,  // repeats it back and forth
};

// A value over time: cubic Hermite segments between keys sorted by time.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Keys may come in any order; they are kept sorted by time.
    void SetKeys(std::vector<Keyframe> keys);
    void AddKey(Keyframe key);
    const std::vector<Keyframe>& GetKeys() const { return m_Keys; }
    // Sets every tangent to the slope of the straight line to the neighbouring key.
    void MakeLinear();

    CurveWrap GetPreWrap() const { return m_PreWrap; }
    CurveWrap GetPostWrap() const { return m_PostWrap; }
    void SetPreWrap(CurveWrap wrap) { m_PreWrap = wrap; }
    void SetPostWrap(CurveWrap wrap) { m_PostWrap = wrap; }
    void SetWrap(CurveWrap wrap) { m_PreWrap = m_PostWrap = wrap; }

    // 0 for a curve without keys; a curve with one key is constant.
    float Evaluate(float time) const;
    float GetStartTime() const { return m_Keys.empty() ? 0 : m_Keys.front().time; }
    float GetEndTime() const { return m_Keys.empty() ? 0 : m_Keys.back().time; }

private:
    float Wrap(float time) const;
    std::vector<Keyframe> m_Keys;
    CurveWrap m_PreWrap = CurveWrap::Clamp;
    CurveWrap m_PostWrap = CurveWrap::Clamp;
};

}  // namespace engine
