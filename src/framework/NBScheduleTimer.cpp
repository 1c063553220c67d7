/*
 * Adds up frame time towards a delay or an interval and calls the handler at most once per Update.
 * The schedule drives it and resets it when the same handler is added again; a counted timer asks
 * the schedule to remove it after its last firing.
 */
#include "framework/NBScheduleTimer.h"

#include "framework/NBSchedule.h"

namespace Nimbo {

NBScheduleTimer::NBScheduleTimer(NBSchedule& schedule, NBScheduleOwner target, NBLoopHandler handler, float interval,
                                 float delay, int repeat, int priority, bool paused)
    : NBBasicSchedule(NBScheduleType::TIMER, target, std::move(handler), priority, paused),
      m_Schedule(schedule),
      m_interval(interval),
      m_delay(delay),
      m_repeat(repeat),
      m_useDelay(delay > 0),
      m_forever(repeat <= 0) {}

void NBScheduleTimer::ResetTimer(bool paused, float interval, float delay, int repeat, int priority) {
    m_pasued = paused;
    m_interval = interval;
    m_delay = delay;
    m_repeat = repeat;
    m_priority = priority;
    m_useDelay = delay > 0;
    m_forever = repeat <= 0;
    m_elapsed = 0;
    m_timerExecuted = 0;
}

void NBScheduleTimer::Update(float dlt) {
    const float before = m_elapsed;
    m_elapsed += dlt;
    if (m_forever && !m_useDelay) {
        if (m_elapsed >= m_interval) {
            m_elapsed = 0;
            m_loopHandler(0);
        }
        return;
    }
    if (m_useDelay) {
        if (m_elapsed >= m_delay) {
            // With interval 1, delay 3 and frames of 0.5, the delay fires at 3.0 and the time goes
            // back to 2.5; the next frame reaches 3.0, passes the interval and fires again.
            m_elapsed = before;
            ++m_timerExecuted;
            m_useDelay = false;
            m_loopHandler(0);
        }
    } else if (m_elapsed >= m_interval) {
        m_elapsed = 0;
        ++m_timerExecuted;
        m_loopHandler(0);
    }
    // NOTE: the handler may have removed this timer already; removing twice does nothing.
    if (!m_forever && m_timerExecuted >= m_repeat) m_Schedule.RemoveSchedule(m_loopHandler, m_target);
}

}  // namespace Nimbo
