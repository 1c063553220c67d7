#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace testing_support {

// A component that declares one message of each argument kind and records every call it
// gets as "Object.Message(argument)", so that tests can see what content calls reached.
// Registered as "MessageRecorder" with the messages Welcome (none), SetFlag (bool),
// SetCount (int), SetSpeed (float), SetLabel (text) and SetTarget (object).
class MessageRecorder : public engine::Component {
public:
    static void Register();

    const std::vector<std::string>& Calls() const { return m_Calls; }
    void Clear() { m_Calls.clear(); }

private:
    void Record(std::string_view message, const std::string& argument);

    std::vector<std::string> m_Calls;
};

}  // namespace testing_support
