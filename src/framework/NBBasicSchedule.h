#pragma once
#include "framework/NBLoopHandler.h"

namespace Nimbo {

enum class NBScheduleType { SCHEDULE = 0, TIMER = 1, RENDER = 2 };

// Who registered a schedule; compared by identity.
using NBScheduleOwner = const void*;

// One registration of the schedule: an owner's loop handler, its kind, priority (lower
// runs earlier in the frame) and paused flag. NBSchedule creates and owns them.
class NBBasicSchedule {
public:
    NBBasicSchedule(NBScheduleType type, NBScheduleOwner target, NBLoopHandler handler, int priority, bool paused);
    virtual ~NBBasicSchedule() = default;
    NBBasicSchedule(const NBBasicSchedule&) = delete;
    NBBasicSchedule& operator=(const NBBasicSchedule&) = delete;

    // Calls the handler with the frame time.
    virtual void Update(float dlt);
    // Forgets the owner and the handler.
    void Destroy();

    int ID() const { return m_id; }
    NBScheduleType type() const { return m_scheduleType; }
    NBScheduleOwner target() const { return m_target; }
    const NBLoopHandler& loopHandler() const { return m_loopHandler; }
    bool pasued() const { return m_pasued; }
    void pasued(bool paused) { m_pasued = paused; }
    int priority() const { return m_priority; }
    void priority(int priority) { m_priority = priority; }

    bool IsDirty() const { return m_isDirty; }
    void SetDirty(bool dirty) { m_isDirty = dirty; }

    // The id counter; the first registration after a reset gets 1.
    static void ResetIdCounter() { Schedule_ID = 0; }

protected:
    static inline int Schedule_ID = 0;

    NBScheduleType m_scheduleType;
    NBScheduleOwner m_target;
    NBLoopHandler m_loopHandler;
    int m_priority;
    bool m_pasued;
    int m_id;
    bool m_isDirty = false;
};

// Runs every frame at its priority.
class NBScheduleEntry : public NBBasicSchedule {
public:
    NBScheduleEntry(NBScheduleOwner target, NBLoopHandler handler, int priority, bool paused)
        : NBBasicSchedule(NBScheduleType::SCHEDULE, target, std::move(handler), priority, paused) {}
};

// Runs every frame after the others.
class NBScheduleRender : public NBBasicSchedule {
public:
    static constexpr int RENDER_PRIORITY = 5000;
    NBScheduleRender(NBScheduleOwner target, NBLoopHandler handler, bool paused)
        : NBBasicSchedule(NBScheduleType::RENDER, target, std::move(handler), RENDER_PRIORITY, paused) {}
};

}  // namespace Nimbo
