#pragma once
#include <string_view>

namespace Nimbo {

// Says, once per run and per step, that a step was skipped because the part of the system
// it belongs to is not built or not installed: the start-up and the game core go on
// without it, and the log shows what is missing without repeating it every frame.
// Main thread only.
class NBMissingPart {
public:
    // `step` names the place and the part, e.g. "Launch: the SDK bridge".
    static void Skipped(std::string_view step);
    // Whether Skipped has reported `step` in this run.
    static bool WasReported(std::string_view step);
};

}  // namespace Nimbo
