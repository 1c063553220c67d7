/*
 * Keeps callbacks grouped by owner and runs them once per frame in priority order. m_Alls owns the
 * registrations, while m_lists and m_removeLists hold raw pointers to the same objects, so Purge
 * has to take a registration out of all three together. Adding goes through Add, and removal only
 * marks a registration until Update has finished its pass. That delay lets a handler add, pause or
 * remove callbacks, its own included, while Update is walking m_lists.
 */
#include "framework/NBSchedule.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"
#include "framework/NBScheduleTimer.h"

namespace Nimbo {

NBSchedule::NBSchedule() { NBBasicSchedule::ResetIdCounter(); }

NBSchedule::~NBSchedule() = default;

// Also returns registrations marked for removal: Add needs them to revive one, and the other
// callers test IsDirty themselves.
NBBasicSchedule* NBSchedule::FindRegistration(const NBLoopHandler& handler, NBScheduleOwner target) const {
    auto owned = m_Alls.find(target);
    if (owned == m_Alls.end()) return nullptr;
    for (const auto& registration : owned->second) {
        if (registration->loopHandler() == handler) return registration.get();
    }
    return nullptr;
}

// Adding a known handler again updates its registration instead of making a second one. `create`
// runs before Add returns, so the callers' lambdas may capture their parameters by reference.
template <class Create>
void NBSchedule::Add(NBScheduleType type, const NBLoopHandler& handler, NBScheduleOwner target, bool paused, Create create,
                     float interval, float delay, int repeat, int priority) {
    if (NBBasicSchedule* existing = FindRegistration(handler, target)) {
        if ((existing->type() == NBScheduleType::TIMER) != (type == NBScheduleType::TIMER)) {
            assert(false && "a loop handler is registered as a timer or as a per-frame entry, not both");
            engine::Log::Error("NBSchedule: a handler registered as a timer was added as a per-frame entry, or the other way round; ignored");
            return;
        }
        // Added again before Purge ran, so the removal is taken back. The pointer must leave
        // m_removeLists, or the next Purge would delete a live registration.
        if (existing->IsDirty()) {
            existing->SetDirty(false);
            std::erase(m_removeLists, existing);
            --m_isRemoveDirty;
        }
        if (type == NBScheduleType::TIMER) {
            const int before = existing->priority();
            static_cast<NBScheduleTimer*>(existing)->ResetTimer(paused, interval, delay, repeat, priority);
            if (before != priority) m_isSort = true;
        } else {
            existing->pasued(paused);
        }
        return;
    }
    std::unique_ptr<NBBasicSchedule> registration = create();
    // The raw pointer is taken before the move below empties `registration`. Sorting waits for the
    // next Update, since doing it here could reorder the list under a running pass.
    m_lists.push_back(registration.get());
    m_Alls[target].push_back(std::move(registration));
    m_isSort = true;
}

void NBSchedule::AddScheduleEntry(NBLoopHandler handler, NBScheduleOwner target, bool paused) {
    AddScheduleEntry(std::move(handler), target, kEntryPriority, paused);
}

void NBSchedule::AddScheduleEntry(NBLoopHandler handler, NBScheduleOwner target, int priority, bool paused) {
    Add(NBScheduleType::SCHEDULE, handler, target, paused,
        [&] { return std::make_unique<NBScheduleEntry>(target, handler, priority, paused); });
}

void NBSchedule::AddScheduleTimer(NBLoopHandler handler, NBScheduleOwner target, float interval, float delay, int repeat,
                                  int priority, bool paused) {
    Add(
        NBScheduleType::TIMER, handler, target, paused,
        [&] { return std::make_unique<NBScheduleTimer>(*this, target, handler, interval, delay, repeat, priority, paused); },
        interval, delay, repeat, priority);
}

void NBSchedule::AddScheduleTimer(NBLoopHandler handler, NBScheduleOwner target, float interval, int priority, bool paused) {
    // A repeat of -1 makes the timer run forever, and a delay of 0 skips the delay phase.
    AddScheduleTimer(std::move(handler), target, interval, 0, -1, priority, paused);
}

void NBSchedule::AddScheduleTimer(NBLoopHandler handler, NBScheduleOwner target, float interval, bool paused) {
    AddScheduleTimer(std::move(handler), target, interval, 0, -1, kTimerPriority, paused);
}

void NBSchedule::AddScheduleRender(NBLoopHandler handler, NBScheduleOwner target, bool paused) {
    Add(NBScheduleType::RENDER, handler, target, paused,
        [&] { return std::make_unique<NBScheduleRender>(target, handler, paused); });
}

void NBSchedule::RemoveSchedule(const NBLoopHandler& handler, NBScheduleOwner target) {
    NBBasicSchedule* registration = FindRegistration(handler, target);
    // A second mark would put the pointer in m_removeLists twice, and Purge would then read a
    // registration it had already deleted.
    if (!registration || registration->IsDirty()) return;
    registration->SetDirty(true);
    m_removeLists.push_back(registration);
    ++m_isRemoveDirty;
}

void NBSchedule::RemoveAllSchedule(NBScheduleOwner target) {
    auto owned = m_Alls.find(target);
    if (owned == m_Alls.end()) return;
    for (const auto& registration : owned->second) {
        if (registration->IsDirty()) continue;
        registration->SetDirty(true);
        m_removeLists.push_back(registration.get());
        ++m_isRemoveDirty;
    }
}

void NBSchedule::PauseShcedule(const NBLoopHandler& handler, NBScheduleOwner target) {
    if (NBBasicSchedule* registration = FindRegistration(handler, target); registration && !registration->IsDirty()) {
        registration->pasued(true);
    }
}

void NBSchedule::ResumeShcedule(const NBLoopHandler& handler, NBScheduleOwner target) {
    if (NBBasicSchedule* registration = FindRegistration(handler, target); registration && !registration->IsDirty()) {
        registration->pasued(false);
    }
}

const NBBasicSchedule* NBSchedule::Find(const NBLoopHandler& handler, NBScheduleOwner target) const {
    const NBBasicSchedule* registration = FindRegistration(handler, target);
    return registration && !registration->IsDirty() ? registration : nullptr;
}

void NBSchedule::Update(float dlt) {
    assert(m_Running == 0 && "NBSchedule::Update is not re-entrant");
    if (m_isSort) {
        // Highest first, because the loop below walks backwards: priorities 1000, 500 and 100 are
        // stored in that order and run as 100, 500, 1000. Among equals, the one later in the list
        // runs first.
        std::stable_sort(m_lists.begin(), m_lists.end(),
                         [](const NBBasicSchedule* a, const NBBasicSchedule* b) { return a->priority() > b->priority(); });
        m_isSort = false;
    }
    {
        struct Running {
            int& count;
            explicit Running(int& c) : count(c) { ++count; }
            ~Running() { --count; }
        } running(m_Running);
        // NOTE: handlers may append to m_lists (reallocating it); nothing shrinks it before Purge.
        for (std::size_t i = m_lists.size(); i-- > 0;) {
            NBBasicSchedule* registration = m_lists[i];
            // Both flags are read when the turn comes, so a handler can stop one that has yet to
            // run this frame. Registrations added during the pass lie above the starting index and
            // wait for the next Update.
            if (!registration->pasued() && !registration->IsDirty()) registration->Update(dlt);
        }
    }
    // Deleting a registration during its own Update would free the object still executing, so this
    // waits until the pass is over.
    if (m_isRemoveDirty > 0) Purge();
}

void NBSchedule::Purge() {
    for (std::size_t i = m_removeLists.size(); i-- > 0;) {
        NBBasicSchedule* registration = m_removeLists[i];
        auto owned = m_Alls.find(registration->target());
        if (owned == m_Alls.end()) continue;
        OwnerList& list = owned->second;
        auto it = std::find_if(list.begin(), list.end(), [registration](const auto& r) { return r.get() == registration; });
        if (it == list.end()) continue;
        // Keeps the registration alive while it leaves both containers, so that Destroy runs on an
        // object the schedule no longer lists.
        std::unique_ptr<NBBasicSchedule> keep = std::move(*it);
        list.erase(it);
        std::erase(m_lists, registration);
        // Dropping the empty list makes HasOwner answer false for an owner with nothing left.
        if (list.empty()) m_Alls.erase(owned);
        keep->Destroy();
    }
    m_removeLists.clear();
    m_isRemoveDirty = 0;
}

}  // namespace Nimbo
