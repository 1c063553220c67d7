/*
 * Remembers the reported steps in a set and logs a step when its insertion there succeeds, which
 * happens on first sight.
 */
#include "framework/NBMissingPart.h"

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "framework/SharedInstances.h"

namespace Nimbo {
namespace {

struct Reported {
    std::set<std::string, std::less<>> steps;
    bool registered = false;
};

Reported& State() {
    static Reported state;
    return state;
}

}  // namespace

void NBMissingPart::Skipped(std::string_view step) {
    Reported& state = State();
    if (!state.steps.emplace(step).second) return;
    if (!state.registered) {
        state.registered = true;
        // The reset clears `registered` together with the steps, so the first report after it
        // registers the callback again.
        SharedInstances::Register([] { State() = {}; });
    }
    engine::Log::Info(engine::Str(step, " is not built yet; skipped"));
}

bool NBMissingPart::WasReported(std::string_view step) { return State().steps.contains(step); }

}  // namespace Nimbo
