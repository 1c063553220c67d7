#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/NBBasicSchedule.h"
#include "framework/NBSingleton.h"

namespace Nimbo {

class NBScheduleTimer;

// The framework's per-frame scheduler. Owners register loop handlers to run every frame
// (entries, at a priority; render entries, after the others) or as timers; Update runs
// them from the lowest priority to the highest with the frame time. Removal is deferred
// like the event bus's: a removed registration is skipped at once and detached at the end
// of the current or next Update.
//
// A handler is registered under one kind per owner. Main thread only.
// NOTE: an owner must remove its registrations (RemoveAllSchedule) before it is freed.
class NBSchedule : public NBSingleton<NBSchedule> {
public:
    static constexpr int kEntryPriority = 500;
    static constexpr int kTimerPriority = 1000;

    NBSchedule();
    ~NBSchedule();

    void AddScheduleEntry(NBLoopHandler handler, NBScheduleOwner target, bool paused = false);
    void AddScheduleEntry(NBLoopHandler handler, NBScheduleOwner target, int priority, bool paused);
    void AddScheduleTimer(NBLoopHandler handler, NBScheduleOwner target, float interval, float delay, int repeat,
                          int priority, bool paused);
    // A forever timer without delay.
    void AddScheduleTimer(NBLoopHandler handler, NBScheduleOwner target, float interval, int priority, bool paused);
    void AddScheduleTimer(NBLoopHandler handler, NBScheduleOwner target, float interval, bool paused = false);
    void AddScheduleRender(NBLoopHandler handler, NBScheduleOwner target, bool paused = false);

    void RemoveSchedule(const NBLoopHandler& handler, NBScheduleOwner target);
    void RemoveAllSchedule(NBScheduleOwner target);
    void PauseShcedule(const NBLoopHandler& handler, NBScheduleOwner target);
    void ResumeShcedule(const NBLoopHandler& handler, NBScheduleOwner target);

    // Runs one frame of the schedule; the director's pump passes the scaled frame time.
    void Update(float dlt);

    // Inspection, for tests and tools: the live registration, or nullptr.
    const NBBasicSchedule* Find(const NBLoopHandler& handler, NBScheduleOwner target) const;
    std::size_t GetCount() const { return m_lists.size(); }
    bool HasOwner(NBScheduleOwner target) const { return m_Alls.contains(target); }

private:
    using OwnerList = std::vector<std::unique_ptr<NBBasicSchedule>>;

    // NOTE: `create` is called only when the owner has no registration with this handler.
    template <class Create>
    void Add(NBScheduleType type, const NBLoopHandler& handler, NBScheduleOwner target, bool paused, Create create,
             float interval = 0, float delay = 0, int repeat = 0, int priority = 0);
    NBBasicSchedule* FindRegistration(const NBLoopHandler& handler, NBScheduleOwner target) const;
    void Purge();

    std::unordered_map<NBScheduleOwner, OwnerList> m_Alls;
    std::vector<NBBasicSchedule*> m_lists;  // sorted by priority, highest first, when !m_isSort
    std::vector<NBBasicSchedule*> m_removeLists;
    bool m_isSort = false;
    int m_isRemoveDirty = 0;
    int m_Running = 0;
};

}  // namespace Nimbo
