/*
 * Keeps one job and one request flag per tag in two parallel tables, and runs requested jobs from
 * a callback registered with the schedule. ExecuteHandler raises a flag; update later lowers it
 * and calls the job, while ExecuteImmediateHandler does both on the spot. Outside update,
 * m_isDirty equals the number of raised flags, so idle frames return at once. Init must come
 * first: until then m_total is 0 and every tag is out of range.
 */
#include "framework/NBExecuteMgr.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/NBSchedule.h"

namespace Nimbo {

NBExecuteMgr::~NBExecuteMgr() {
    // The schedule entry is bound to this object, so it has to go before the object does.
    if (m_Scheduled && NBSchedule::HasInstance()) NBSchedule::SP().RemoveAllSchedule(this);
}

void NBExecuteMgr::Init(int total) {
    m_total = total < 0 ? 0 : total;
    // A repeated Init drops the handlers and requests held so far.
    m_exeList.assign(static_cast<std::size_t>(m_total), nullptr);
    m_tagList.assign(static_cast<std::size_t>(m_total), false);
    m_isDirty = 0;
    NBSchedule::SP().AddScheduleEntry(NBLoopHandler::Bind<&NBExecuteMgr::update>(this), this, NBSchedule::kEntryPriority, false);
    m_Scheduled = true;
}

bool NBExecuteMgr::IsValid(int tag, const char* operation) const {
    if (tag >= 0 && tag < m_total) return true;
    engine::Log::Debug(engine::Str("NBExecuteMgr.", operation, ": tag ", tag, " is outside 0..", m_total - 1, "; ignored"),
                       engine::LogLevel::Warning);
    return false;
}

void NBExecuteMgr::RegisterHandler(int tag, SExecuteHandler handler) {
    if (IsValid(tag, "RegisterHandler")) m_exeList[static_cast<std::size_t>(tag)] = std::move(handler);
}

void NBExecuteMgr::RemoveHandler(int tag) {
    // A pending request stays flagged and counted; the next update clears it without calling
    // anything.
    if (IsValid(tag, "RemoveHandler")) m_exeList[static_cast<std::size_t>(tag)] = nullptr;
}

void NBExecuteMgr::ExecuteHandler(int tag) {
    if (!IsValid(tag, "ExecuteHandler")) return;
    const auto slot = static_cast<std::size_t>(tag);
    if (m_tagList[slot] || !m_exeList[slot]) return;
    m_tagList[slot] = true;
    ++m_isDirty;
}

void NBExecuteMgr::ExecuteImmediateHandler(int tag) {
    if (!IsValid(tag, "ExecuteImmediateHandler")) return;
    const auto slot = static_cast<std::size_t>(tag);
    if (m_tagList[slot]) {
        m_tagList[slot] = false;
        --m_isDirty;
    }
    // Called through a copy, so that a job may replace or remove its own handler while it runs.
    if (SExecuteHandler job = m_exeList[slot]) job();
}

void NBExecuteMgr::CancelHandler(int tag) {
    if (!IsValid(tag, "CancelHandler")) return;
    const auto slot = static_cast<std::size_t>(tag);
    if (!m_tagList[slot]) return;
    m_tagList[slot] = false;
    --m_isDirty;
}

bool NBExecuteMgr::IsRequested(int tag) const {
    return tag >= 0 && tag < m_total && m_tagList[static_cast<std::size_t>(tag)];
}

void NBExecuteMgr::update(float) {
    if (m_isDirty == 0) return;
    m_isDirty = 0;
    // Requests made by a running job depend on tag order: while tag 2 runs, one for tag 5 is
    // served in this same pass, one for tag 1 waits a frame.
    for (m_index = 0; m_index < m_total; ++m_index) {
        const auto slot = static_cast<std::size_t>(m_index);
        if (!m_tagList[slot]) continue;
        // NOTE: the flag drops before the job runs, so a job may request itself for the next frame.
        m_tagList[slot] = false;
        if (m_exeList[slot]) {
            SExecuteHandler job = m_exeList[slot];
            job();
        }
    }
    // Jobs may have requested tags (their own, or ones already passed) for the next frame.
    m_isDirty = static_cast<int>(std::count(m_tagList.begin(), m_tagList.end(), true));
}

}  // namespace Nimbo
