#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/escape-tool/validate/ContentIndex.h"
#include "app/escape-tool/validate/Findings.h"

namespace escape_tool {

// Where the mini-games' solvers plug into the content checker: one entry per puzzle
// kind, naming the component type that holds a puzzle and a function that tells whether
// the puzzle its node describes can be solved (and, when not, why). Every component of
// that type in every scene and template is given to it.
struct PuzzleChecker {
    std::string componentType;
    std::function<bool(const engine::Json& component, std::string& why)> solvable;
};

class PuzzleCheckers {
public:
    // The checkers the system has; each mini-game kind adds its own line in the .cpp.
    static std::vector<PuzzleChecker> Builtin();
    static void Run(const ContentIndex& index, const std::vector<PuzzleChecker>& checkers, Findings& findings);
};

}  // namespace escape_tool
