/*
 * Runs the one active drag from a per-frame schedule entry. While the pointer is held the loop
 * moves the record's entry; at the release it takes the record out, searches for a drop target
 * through the input module's raycast of that finger, and tells first the target and then the
 * entry. The record held here is the whole state: while it is empty the loop returns at once.
 */
#include "input/DragManager.h"

#include "engine/core/Input.h"
#include "engine/core/GameObject.h"
#include "engine/events/PointerInputModule.h"
#include "framework/NBDirector.h"
#include "framework/NBSchedule.h"
#include "input/DragEntryComponent.h"
#include "input/DropComponent.h"
#include "input/NBInputModule.h"

namespace Nimbo {
namespace {

// A cancelled touch counts as a release, so it too goes through the drop search and may end on a
// target.
bool Ends(engine::TouchPhase phase) { return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled; }

}  // namespace

// The loop entry is bound to this object and must leave the schedule with it. The schedule itself
// may already be gone at that point, hence the check.
DragManager::~DragManager() {
    if (NBSchedule::HasInstance()) NBSchedule::SP().RemoveAllSchedule(this);
}

void DragManager::Init() { NBSchedule::SP().AddScheduleEntry(NBLoopHandler::Bind<&DragManager::_onLoop>(this), this, false); }

void DragManager::StartDrag(std::shared_ptr<DragDataInfo> dragDataInfo) {
    if (!dragDataInfo) return;
    m_DragDataInfo = std::move(dragDataInfo);
}

void DragManager::ForceDestroy() {
    if (!m_DragDataInfo) return;
    // NOTE: the record is let go before the entry is called, so that the entry may start
    // a new drag.
    const std::shared_ptr<DragDataInfo> aborted = std::move(m_DragDataInfo);
    m_DragDataInfo.reset();
    if (DragEntryComponent* entry = aborted->DragEntry.Get()) entry->ForceDestroy();
}

NBInputModule* DragManager::InputModule() {
    const NBDirector* director = NBDirector::SP();
    return director ? dynamic_cast<NBInputModule*>(director->NBInputModule()) : nullptr;
}

void DragManager::_onLoop(float) {
    if (!m_DragDataInfo) return;
    DragEntryComponent* entry = m_DragDataInfo->DragEntry.Get();
    if (!entry) {
        // The entry went away with its scene; nobody is left to tell.
        m_DragDataInfo.reset();
        return;
    }

    // Only touch 0 steers the drag; further fingers neither move nor end it. In a frame without
    // touches on a touch device the entry stays where it is and the drag stays active.
    const int touches = engine::Input::GetTouchCount();
    engine::Vector2 pointer{};
    bool held = false;
    if (touches > 0) {
        const engine::Touch first = engine::Input::GetTouch(0);
        if (Ends(first.phase)) {
            // The record leaves the member before anyone is called, so a target or entry may start
            // a new drag from its OnDrop without that one being cleared here.
            const std::shared_ptr<DragDataInfo> ended = std::move(m_DragDataInfo);
            m_DragDataInfo.reset();
            FindDropGo(first.fingerId, *ended);
            return;
        }
        pointer = first.position;
        held = true;
    } else if (!engine::Input::IsTouchSupported()) {
        // Without touch the left mouse button is the pointer.
        if (engine::Input::GetMouseButtonUp(0)) {
            const std::shared_ptr<DragDataInfo> ended = std::move(m_DragDataInfo);
            m_DragDataInfo.reset();
            FindDropGo(engine::PointerInputModule::kMouseLeftId, *ended);
            return;
        }
        pointer = engine::Vector2(engine::Input::GetMousePosition());
        held = engine::Input::GetMouseButton(0);
    }
    if (!held) return;
    const NBDirector* director = NBDirector::SP();
    entry->MovePosition(director ? director->MainCamera() : nullptr, {pointer.x, pointer.y, 0});
}

void DragManager::FindDropGo(int fingerId, DragDataInfo& dragDataInfo) {
    bool dropped = false;
    const NBInputModule* module = InputModule();
    // The input module keeps a lifted finger's data until a frame without touches, so the hit
    // under the finger can still be read in the release frame. Without module or data nothing
    // accepts the drop.
    const engine::PointerEventData* data = module ? module->GetCurPointerData(fingerId) : nullptr;
    if (data && data->pointerCurrentRaycast.IsValid()) {
        engine::GameObject* hit = data->pointerCurrentRaycast.GetGameObject();
        DropComponent* target = hit->GetComponent<DropComponent>();
        if (target && target->DropJudge(dragDataInfo)) {
            target->OnDrop(dragDataInfo);
            dropped = true;
        }
    }
    // Read only now, since the target's OnDrop may have freed the entry. It hears false both when
    // no target was hit and when the judge refused.
    if (DragEntryComponent* entry = dragDataInfo.DragEntry.Get()) entry->OnDrop(dropped, dragDataInfo);
}

}  // namespace Nimbo
