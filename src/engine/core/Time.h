#pragma once

namespace engine {

// The virtual clock. The backend hands each frame's duration to the runtime; scaled
// values follow the time scale, unscaled and real values do not.
class Time {
public:
    static float GetDeltaTime();
    static float GetUnscaledDeltaTime();
    static float GetTimeScale();
    static void SetTimeScale(float scale);
    // Game time since start-up (scaled).
    static double GetTime();
    static double GetUnscaledTime();
    // Game time since the active scene finished loading.
    static double GetTimeSinceLevelLoad();
    static double GetRealtimeSinceStartup();
    static long long GetFrameCount();
};

struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    double time = 0;
    double unscaledTime = 0;
    double levelLoadTime = 0;
    double realtime = 0;
    long long frameCount = 0;

    void Advance(float unscaledDelta) {
        unscaledDeltaTime = unscaledDelta;
        deltaTime = unscaledDelta * timeScale;
        time += deltaTime;
        unscaledTime += unscaledDelta;
        realtime += unscaledDelta;
        ++frameCount;
    }
};

}  // namespace engine
