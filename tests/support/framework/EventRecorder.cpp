/*
 * Listens on the event bus through its observer hook and keeps a copy of each posting, which the
 * queries then search.
 */
#include "support/framework/EventRecorder.h"

#include "framework/NBEventManager.h"

namespace testing_support {

EventRecorder::EventRecorder() {
    // The observer holds `this`, so the destructor has to take it off the bus.
    Nimbo::NBEventManager::SP().SetObserver(
        [this](std::string_view tag, const Nimbo::NBEventArgs& args) { m_Posted.push_back({std::string(tag), args}); });
}

EventRecorder::~EventRecorder() {
    // Asking first keeps the destructor from creating a bus through SP().
    if (Nimbo::NBEventManager::HasInstance()) Nimbo::NBEventManager::SP().SetObserver(nullptr);
}

std::vector<std::string> EventRecorder::Names(std::string_view only) const {
    std::vector<std::string> names;
    for (const Posted& posted : m_Posted) {
        if (only.empty() || posted.tag == only) names.push_back(posted.tag);
    }
    return names;
}

int EventRecorder::Count(std::string_view tag) const {
    int count = 0;
    for (const Posted& posted : m_Posted) count += posted.tag == tag ? 1 : 0;
    return count;
}

const EventRecorder::Posted* EventRecorder::Last(std::string_view tag) const {
    // Searched from the back; the pointer holds until the next posting or Clear changes the list.
    for (auto it = m_Posted.rbegin(); it != m_Posted.rend(); ++it) {
        if (it->tag == tag) return &*it;
    }
    return nullptr;
}

}  // namespace testing_support
