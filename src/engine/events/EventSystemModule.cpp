/*
 * Claims the EventSystem frame stage while it lives, so the Runtime must outlive it; each step
 * ticks only the current EventSystem, and only while that is active.
 */
#include "engine/events/EventSystemModule.h"

#include "engine/core/Runtime.h"
#include "engine/events/EventSystem.h"

namespace engine {

EventSystemModule::EventSystemModule(Runtime& runtime) : m_Runtime(runtime) {
    m_Runtime.SetFrameStep(FrameStage::EventSystem, this);
}

EventSystemModule::~EventSystemModule() { m_Runtime.SetFrameStep(FrameStage::EventSystem, nullptr); }

void EventSystemModule::RunFrameStep() {
    EventSystem* system = EventSystem::GetCurrent();
    if (system && system->IsActiveAndEnabled()) system->Tick();
}

}  // namespace engine
