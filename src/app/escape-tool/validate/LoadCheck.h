#pragma once
#include <filesystem>

#include "app/escape-tool/validate/ContentIndex.h"
#include "app/escape-tool/validate/Findings.h"

namespace escape_tool {

// Plays every scene of the build list headless for a moment, each in an engine of its
// own on an empty data folder, and instantiates every template once; every diagnostic the
// engine and the system write on the way is a finding. Nothing is pressed, so what the
// scenes do on their own (their machines' first states, their start-up) is what runs.
class LoadCheck {
public:
    static void Run(const ContentIndex& index, Findings& findings);

    // Frames each scene runs after it has loaded: a second of game time, enough for the
    // machines' first states and the start-up routines to have run.
    static constexpr int kFramesPerScene = 60;
};

}  // namespace escape_tool
