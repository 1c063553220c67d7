#pragma once
#include "engine/serial/Json.h"
#include "engine/serial/SerialContext.h"

namespace engine {

class Fsm;
class FsmVariables;

// Reads and writes a machine as content holds it, inside its component's node:
//     "fsm": {
//       "startState": "Closed",
//       "restartOnEnable": true,
//       "events": ["Open"],
//       "variables": [{"name": "itemId", "type": "int", "value": 0}],
//       "globalTransitions": [{"event": "Reset", "to": "Closed"}],
//       "states": [{"name": "Closed",
//                   "actions": [{"type": "Wait", "time": 1, "finishEvent": "Open"}],
//                   "transitions": [{"event": "Open", "to": "Opening"}]}]
//     }
// Events named by transitions need not be listed. Unknown keys, states, events,
// variables and action types are diagnostics naming the place; the rest still loads.
class FsmReader {
public:
    static void Read(Fsm& fsm, const Json& node, ReadContext& ctx);
    static Json Write(const Fsm& fsm, const WriteContext& ctx);

    // A "variables" list: [{"name", "type", "value"}].
    static void ReadVariables(FsmVariables& variables, const Json& list, ReadContext& ctx);
    // New values of variables that exist: {"name": value, ...} (a template instance's
    // overrides of its machines).
    static void ReadVariableValues(FsmVariables& variables, const Json& values, ReadContext& ctx);
    static Json WriteVariables(const FsmVariables& variables, const WriteContext& ctx);
};

}  // namespace engine
