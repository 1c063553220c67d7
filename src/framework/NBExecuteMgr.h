#pragma once
#include <functional>
#include <vector>

#include "framework/NBSingleton.h"

namespace Nimbo {

using SExecuteHandler = std::function<void()>;

// Coalesces requests to run jobs identified by small integer tags: however often a job is
// requested within a frame, it runs once, in the next schedule update (tag order).
// It decides nothing about what the jobs do; a tag without a job ignores requests.
class NBExecuteMgr : public NBSingleton<NBExecuteMgr> {
public:
    ~NBExecuteMgr();

    // Sizes the tables to `total` tags and registers the per-frame run with the schedule.
    void Init(int total);
    void RegisterHandler(int tag, SExecuteHandler handler);
    void RemoveHandler(int tag);
    // Requests the job for the next update; ignored when already requested or empty.
    void ExecuteHandler(int tag);
    // Runs the job now and withdraws its request.
    void ExecuteImmediateHandler(int tag);
    // Withdraws a pending request.
    void CancelHandler(int tag);

    bool IsRequested(int tag) const;
    int GetPendingCount() const { return m_isDirty; }

private:
    void update(float dlt);
    bool IsValid(int tag, const char* operation) const;

    std::vector<SExecuteHandler> m_exeList;
    std::vector<bool> m_tagList;
    int m_isDirty = 0;
    int m_index = 0;
    int m_total = 0;
    bool m_Scheduled = false;
};

}  // namespace Nimbo
