/*
 * Gives static access to the current Runtime's clock, which moves once per frame, before events
 * and updates.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {
namespace {
TimeState& TimeNow() { return Runtime::Current().GetTime(); }
}  // namespace

float Time::GetDeltaTime() { return TimeNow().deltaTime; }
float Time::GetUnscaledDeltaTime() { return TimeNow().unscaledDeltaTime; }
float Time::GetTimeScale() { return TimeNow().timeScale; }
// Negative scales become 0, which stops game time. The new scale applies from the next Advance;
// this frame's deltaTime stays as it was.
void Time::SetTimeScale(float scale) { TimeNow().timeScale = std::max(0.0f, scale); }
double Time::GetTime() { return TimeNow().time; }
double Time::GetUnscaledTime() { return TimeNow().unscaledTime; }
double Time::GetTimeSinceLevelLoad() { return TimeNow().time - TimeNow().levelLoadTime; }
double Time::GetRealtimeSinceStartup() { return TimeNow().realtime; }
long long Time::GetFrameCount() { return TimeNow().frameCount; }

}  // namespace engine
