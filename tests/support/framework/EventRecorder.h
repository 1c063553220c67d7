#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "framework/NBEventArgs.h"

namespace testing_support {

// Records every event posted on the framework's bus (NBEventManager::SP) while it lives,
// with a copy of its arguments. Creating it creates the bus if it does not exist yet.
class EventRecorder {
public:
    struct Posted {
        std::string tag;
        Nimbo::NBEventArgs args;
    };

    EventRecorder();
    ~EventRecorder();
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    const std::vector<Posted>& All() const { return m_Posted; }
    // The names posted, in order; only those equal to `only` when given.
    std::vector<std::string> Names(std::string_view only = {}) const;
    int Count(std::string_view tag) const;
    // The last posting of `tag`, or nullptr.
    const Posted* Last(std::string_view tag) const;
    void Clear() { m_Posted.clear(); }

private:
    std::vector<Posted> m_Posted;
};

}  // namespace testing_support
