#pragma once
#include "app/escape-tool/validate/ContentIndex.h"
#include "app/escape-tool/validate/Findings.h"

namespace escape_tool {

// Across machines: a state another machine asks for or waits for ("SetState" messages,
// LMFsmChangeState, WaitForFsmState) exists in the machine of the object named, and every
// event a transition waits for is sent by something (an action's or component's field,
// FINISHED, or the system's own events).
class MachineCheck {
public:
    static void Run(const ContentIndex& index, Findings& findings);
};

}  // namespace escape_tool
