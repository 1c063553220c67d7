#pragma once
#include "framework/NBBasicSchedule.h"

namespace Nimbo {

class NBSchedule;

// A registration that fires after a delay and/or every interval, `repeat` times or
// forever (repeat <= 0). The handler is always called with 0. The delay firing counts as
// the first execution and leaves the elapsed time where it was before that frame, so a
// timer whose interval is shorter than its delay fires again on the next frame. A counted
// timer removes itself (deferred) once it has fired `repeat` times.
class NBScheduleTimer : public NBBasicSchedule {
public:
    NBScheduleTimer(NBSchedule& schedule, NBScheduleOwner target, NBLoopHandler handler, float interval, float delay,
                    int repeat, int priority, bool paused);

    void Update(float dlt) override;
    // Sets the five values and starts counting afresh.
    void ResetTimer(bool paused, float interval, float delay, int repeat, int priority);

    float GetElapsed() const { return m_elapsed; }
    int GetExecutedCount() const { return m_timerExecuted; }

private:
    NBSchedule& m_Schedule;
    float m_interval;
    float m_delay;
    int m_repeat;
    bool m_useDelay;
    bool m_forever;
    float m_elapsed = 0;
    int m_timerExecuted = 0;
};

}  // namespace Nimbo
