#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "framework/NBSingleton.h"
#include "input/DragDataInfo.h"

namespace Nimbo {

class NBInputModule;

// The one active drag of the game. A drag source hands its record to StartDrag; every
// frame the manager's loop (a schedule entry) moves the record's entry to the pointer
// while the pointer is held, and when the first touch ends or is cancelled it looks for
// a DropComponent on the object under that finger, asks it to judge the drag, and tells
// both sides the outcome. ForceDestroy aborts the drag.
// It knows nothing of what is dragged; sources, entries and targets decide that.
class DragManager : public NBSingleton<DragManager> {
public:
    DragManager() = default;
    ~DragManager();

    // Registers the loop with the schedule (a per-frame entry, priority 500). Once at
    // launch; a second call changes nothing.
    void Init();

    // Makes the record the active drag, replacing any active one (whose entry is told
    // nothing). nullptr is ignored.
    void StartDrag(std::shared_ptr<DragDataInfo> dragDataInfo);
    // Aborts the active drag: its entry gets ForceDestroy. Nothing when idle.
    void ForceDestroy();

    bool IsDragging() const { return m_DragDataInfo != nullptr; }
    // The active drag, or nullptr.
    const std::shared_ptr<DragDataInfo>& GetDragDataInfo() const { return m_DragDataInfo; }

private:
    // One frame of the active drag; dlt is the frame time in seconds.
    void _onLoop(float dlt);
    // The drop search at the release of `fingerId`, then the entry's OnDrop.
    void FindDropGo(int fingerId, DragDataInfo& dragDataInfo);
    static NBInputModule* InputModule();

    std::shared_ptr<DragDataInfo> m_DragDataInfo;
};

}  // namespace Nimbo
