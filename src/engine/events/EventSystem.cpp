/*
 * Runs the UI event loop of one object: each tick updates the enabled input modules beside it,
 * settles which one is active and lets that one process the frame's input. It also raycasts for
 * the pointer through the enabled raycasters, ordering their hits front to back, and keeps the
 * selected object, telling the old and new one of a change. The event data methods live here too,
 * since they reach the module and the selection through their event system.
 */
#include "engine/events/EventSystem.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/events/BaseInputModule.h"
#include "engine/events/BaseRaycaster.h"
#include "engine/events/ExecuteEvents.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

// Kept in the order of enabling. The front one is the current system, so when it is disabled the
// next in line takes over.
std::vector<EventSystem*>& EnabledEventSystems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

}  // namespace

BaseEventData::BaseEventData(EventSystem* eventSystem) : m_EventSystem(eventSystem) {}

EventSystem* BaseEventData::GetEventSystem() const { return m_EventSystem.Get(); }

void BaseEventData::SetEventSystem(EventSystem* eventSystem) { m_EventSystem = eventSystem; }

BaseInputModule* BaseEventData::GetCurrentInputModule() const {
    EventSystem* system = GetEventSystem();
    return system ? system->GetCurrentInputModule() : nullptr;
}

GameObject* BaseEventData::GetSelectedObject() const {
    EventSystem* system = GetEventSystem();
    return system ? system->GetCurrentSelectedGameObject() : nullptr;
}

void BaseEventData::SetSelectedObject(GameObject* object) {
    if (EventSystem* system = GetEventSystem()) system->SetSelectedGameObject(object, this);
}

void PointerEventData::SetPointerPress(GameObject* object) {
    // Setting the same object again must not overwrite the last press. After A and then nullptr,
    // GetLastPress answers A; pressing B next makes it nullptr, so read it before setting the new
    // press.
    if (m_PointerPress.Get() == object) return;
    m_LastPress = m_PointerPress;
    m_PointerPress = object;
}

void PointerEventData::ResetForReuse(int id) {
    // The assignment below replaces every field, so the list is moved out first; clearing it drops
    // the entries but keeps the capacity. The event system is read beforehand for the same reason.
    std::vector<Ref<GameObject>> keep = std::move(hovered);
    keep.clear();
    EventSystem* system = GetEventSystem();
    *this = PointerEventData(system);
    hovered = std::move(keep);
    pointerId = id;
}

BaseInputModule* EventSystem::GetCurrentInputModule() const { return m_CurrentInputModule.Get(); }

EventSystem* EventSystem::GetCurrent() { return EnabledEventSystems().empty() ? nullptr : EnabledEventSystems().front(); }

void EventSystem::OnEnable() {
    EnabledEventSystems().push_back(this);
    m_DummyData.SetEventSystem(this);
    m_Modules.reserve(4);
}

void EventSystem::OnDisable() {
    // Deactivated while this system is still listed, so GetCurrent can still answer during the
    // call.
    if (BaseInputModule* module = m_CurrentInputModule.Get()) module->DeactivateModule();
    m_CurrentInputModule.Reset();
    std::erase(EnabledEventSystems(), this);
}

bool EventSystem::IsFocused() const { return Application::IsFocused(); }

void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData* pointer) {
    // Handlers run inside this call, so one that selects something from OnDeselect or OnSelect
    // lands here and is refused rather than nesting a second change.
    if (m_SelectionGuard) {
        Log::Error(Str("EventSystem: attempt to select '", selected ? selected->GetName() : "nothing",
                       "' while already selecting an object"));
        return;
    }
    m_SelectionGuard = true;
    if (selected != m_CurrentSelected.Get()) {
        BaseEventData& data = pointer ? *pointer : m_DummyData;
        // OnDeselect runs while the old object is still the selected one, OnSelect once the new
        // one is. Reselecting the same object sends neither.
        ExecuteEvents::Execute(m_CurrentSelected.Get(), data, &IDeselectHandler::OnDeselect);
        m_CurrentSelected = selected;
        ExecuteEvents::Execute(selected, data, &ISelectHandler::OnSelect);
    }
    m_SelectionGuard = false;
}

// True when lhs lies in front of rhs. The camera and priority tests apply only between two
// different raycasters that both still exist; the later tests break ties.
bool EventSystem::RaycastComparer(const RaycastResult& lhs, const RaycastResult& rhs) {
    const BaseRaycaster* lm = lhs.module.Get();
    const BaseRaycaster* rm = rhs.module.Get();
    if (lm != rm && lm && rm) {
        const Camera* lc = lm->GetEventCamera();
        const Camera* rc = rm->GetEventCamera();
        if (lc && rc && lc != rc && lc->GetDepth() != rc->GetDepth()) return lc->GetDepth() > rc->GetDepth();
        // A raycaster without a priority answers INT_MIN, so it loses to one that has any higher
        // value: an overlay canvas of order 0 comes before it.
        if (lm->GetSortOrderPriority() != rm->GetSortOrderPriority()) return lm->GetSortOrderPriority() > rm->GetSortOrderPriority();
        if (lm->GetRenderOrderPriority() != rm->GetRenderOrderPriority()) {
            return lm->GetRenderOrderPriority() > rm->GetRenderOrderPriority();
        }
    }
    if (lhs.sortingLayer != rhs.sortingLayer) return lhs.sortingLayer > rhs.sortingLayer;
    if (lhs.sortingOrder != rhs.sortingOrder) return lhs.sortingOrder > rhs.sortingOrder;
    // Hits of one raycaster share its root without asking it (which walks its canvases).
    if (lhs.depth != rhs.depth && lm && rm && (lm == rm || lm->GetRootRaycaster() == rm->GetRootRaycaster())) {
        return lhs.depth > rhs.depth;
    }
    if (lhs.distance != rhs.distance) return lhs.distance < rhs.distance;
    if (lhs.index != rhs.index) return lhs.index < rhs.index;
    return lhs.sequence < rhs.sequence;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    const auto& raycasters = BaseRaycaster::GetAll();
    // NOTE: an index loop; a raycaster may not enable another, but content code in a
    // raycast filter could.
    for (std::size_t i = 0; i < raycasters.size(); ++i) {
        if (raycasters[i]->IsActiveAndEnabled()) raycasters[i]->Raycast(eventData, results);
    }
    // Numbered in order of arrival before sorting, because std::sort does not keep equal elements
    // in order; the comparer uses the number as its last tie-break.
    for (std::size_t i = 0; i < results.size(); ++i) results[i].sequence = static_cast<int>(i);
    std::sort(results.begin(), results.end(), RaycastComparer);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const BaseInputModule* module = m_CurrentInputModule.Get();
    return module && module->IsPointerOverGameObject(pointerId);
}

void EventSystem::ChangeEventModule(BaseInputModule* module) {
    BaseInputModule* current = m_CurrentInputModule.Get();
    if (current == module) return;
    // The old module is shut down before the new one starts, and the current module still reads as
    // the old one during both calls.
    if (current) current->DeactivateModule();
    if (module) module->ActivateModule();
    m_CurrentInputModule = module;
}

void EventSystem::Tick() {
    m_Modules.clear();
    GetGameObject().GetComponents(m_Modules);
    // The list is rebuilt each tick, so modules added, removed or switched off since the last one
    // are accounted for.
    std::erase_if(m_Modules, [](BaseInputModule* module) { return !module->IsActiveAndEnabled(); });
    for (BaseInputModule* module : m_Modules) module->UpdateModule();

    BaseInputModule* current = m_CurrentInputModule.Get();
    if (current && !current->IsActiveAndEnabled()) {
        ChangeEventModule(nullptr);
        current = nullptr;
    }
    // The first module in component order that is supported and wants to be active wins, even over
    // a later one that is already active. If none does, an enabled current module stays.
    for (BaseInputModule* module : m_Modules) {
        if (module->IsModuleSupported() && module->ShouldActivateModule()) {
            if (current != module) ChangeEventModule(module);
            break;
        }
    }
    // With no module active and none asking to be, the first supported one is taken regardless of
    // ShouldActivateModule.
    if (!m_CurrentInputModule) {
        for (BaseInputModule* module : m_Modules) {
            if (module->IsModuleSupported()) {
                ChangeEventModule(module);
                break;
            }
        }
    }
    // A module switched to in this frame processes this frame's input at once, so that
    // the first press after start-up is not lost.
    if (BaseInputModule* active = m_CurrentInputModule.Get()) active->Process();
}

}  // namespace engine
