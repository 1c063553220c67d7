#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/events/BaseRaycaster.h"
#include "engine/events/EventData.h"
#include "engine/events/EventSystem.h"
#include "engine/events/EventHandlers.h"
#include "engine/events/RaycastResult.h"
#include "support/CallRecorder.h"

namespace events_test {

// Reports its targets under the pointer: screen rectangles with sort keys, in the order
// they were added.
class RectRaycaster : public engine::BaseRaycaster {
public:
    // The sort keys are copied into the hit unchanged; a target that leaves them out ties with the
    // others at 0.
    struct Target {
        engine::Ref<engine::GameObject> object;
        engine::Rect screen;
        int sortingLayer = 0;
        int sortingOrder = 0;
        int depth = 0;
        float distance = 0;
    };
    std::vector<Target> targets;
    engine::Camera* camera = nullptr;
    // The lowest int stands for no priority, so a raycaster given 0 already ranks above this one.
    int sortOrderPriority = INT_MIN;

    // Appends to results without clearing or sorting them, since several raycasters may add to one
    // list. Ordering the hits is left to the event system.
    void Raycast(const engine::PointerEventData& data, std::vector<engine::RaycastResult>& results) override {
        int index = 0;
        for (const Target& target : targets) {
            // The reference turns empty when its object is destroyed, so a target left in the list
            // stops being hit.
            if (!target.object || !target.screen.Contains(data.position)) continue;
            engine::RaycastResult hit;
            hit.gameObject = target.object;
            hit.module = this;
            hit.sortingLayer = target.sortingLayer;
            hit.sortingOrder = target.sortingOrder;
            hit.depth = target.depth;
            hit.distance = target.distance;
            // Counts hits, not targets: if the first of three targets is missed, the second gets
            // index 0 and the third index 1.
            hit.index = index++;
            hit.screenPosition = data.position;
            results.push_back(hit);
        }
    }
    engine::Camera* GetEventCamera() const override { return camera; }
    int GetSortOrderPriority() const override { return sortOrderPriority; }
};

// Logs every pointer event it receives as "Object.Event" into a shared CallLog.
class PointerRecorder : public engine::Component,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler {
public:
    // Shared by all recorders of this class and of classes derived from it. It is not owned, and
    // while it is null events are dropped without a line.
    static inline testing_support::CallLog* s_Log = nullptr;
    int lastClickCount = 0;

    void OnPointerEnter(engine::PointerEventData&) override { Record("Enter"); }
    void OnPointerExit(engine::PointerEventData&) override { Record("Exit"); }
    void OnPointerDown(engine::PointerEventData&) override { Record("Down"); }
    void OnPointerUp(engine::PointerEventData&) override { Record("Up"); }
    void OnPointerClick(engine::PointerEventData& data) override {
        // Kept outside the log, so the count can be read even when no log is set.
        lastClickCount = data.clickCount;
        Record("Click");
    }

protected:
    void Record(const char* what) {
        if (s_Log) s_Log->Add(GetGameObject().GetName() + "." + what);
    }
};

// Adds the drag events to the press and hover ones, all written through the same Record and so to
// the same log in the order received.
class DragRecorder : public PointerRecorder,
                     public engine::IInitializePotentialDragHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    engine::Vector2 lastDelta{0, 0};
    void OnInitializePotentialDrag(engine::PointerEventData&) override { Record("InitDrag"); }
    void OnBeginDrag(engine::PointerEventData&) override { Record("BeginDrag"); }
    void OnDrag(engine::PointerEventData& data) override {
        lastDelta = data.delta;
        Record("Drag");
    }
    void OnEndDrag(engine::PointerEventData&) override { Record("EndDrag"); }
};

// Not derived from PointerRecorder, so an object with only this component has no press or hover
// handlers. Its log pointer is separate and has to be set as well.
class DropRecorder : public engine::Component, public engine::IDropHandler, public engine::IScrollHandler {
public:
    static inline testing_support::CallLog* s_Log = nullptr;
    engine::Vector2 lastScroll{0, 0};
    void OnDrop(engine::PointerEventData&) override {
        if (s_Log) s_Log->Add(GetGameObject().GetName() + ".Drop");
    }
    void OnScroll(engine::PointerEventData& data) override {
        lastScroll = data.scrollDelta;
        if (s_Log) s_Log->Add(GetGameObject().GetName() + ".Scroll");
    }
};

// The name of the object the current event system's raycasts put on top at a screen
// point, or "" when nothing is there.
inline std::string TopHit(engine::Vector2 screen) {
    // Needs a current event system, as the pointer is used below without a check.
    engine::PointerEventData data(engine::EventSystem::GetCurrent());
    data.position = screen;
    std::vector<engine::RaycastResult> results;
    engine::EventSystem::GetCurrent()->RaycastAll(data, results);
    // RaycastAll leaves the topmost hit first, so the front of the list is the answer.
    return results.empty() ? "" : results.front().GetGameObject()->GetName();
}

}  // namespace events_test
