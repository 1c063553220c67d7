#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {
namespace {
TimeState& State() { return Runtime::Current().GetTime(); }
}  // namespace

float Time::GetDeltaTime() { return State().deltaTime; }
float Time::GetUnscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::GetTimeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) { State().timeScale = std::max(0.0f, scale); }
double Time::GetTime() { return State().time; }
double Time::GetUnscaledTime() { return State().unscaledTime; }
double Time::GetTimeSinceLevelLoad() { return State().time - State().levelLoadTime; }
double Time::GetRealtimeSinceStartup() { return State().realtime; }
long long Time::GetFrameCount() { return State().frameCount; }

}  // namespace engine
