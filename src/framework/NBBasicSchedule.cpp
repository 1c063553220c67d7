/*
 * Carries one registration from creation to release: the constructor takes the next id from a
 * shared counter, Update passes the frame time on, and Destroy drops owner and handler while the
 * object and its id live on.
 */
#include "framework/NBBasicSchedule.h"

namespace Nimbo {

NBBasicSchedule::NBBasicSchedule(NBScheduleType type, NBScheduleOwner target, NBLoopHandler handler, int priority, bool paused)
    : m_scheduleType(type),
      m_target(target),
      m_loopHandler(std::move(handler)),
      m_priority(priority),
      m_pasued(paused),
      m_id(++Schedule_ID) {}

void NBBasicSchedule::Update(float dlt) { m_loopHandler(dlt); }

void NBBasicSchedule::Destroy() {
    m_target = nullptr;
    m_loopHandler = {};
}

}  // namespace Nimbo
