#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "minigames/PuzzleVerdict.h"

namespace engine {
class Component;
class Scene;
}  // namespace engine

namespace escape_tool {

class Findings;

// Where the mini-games' solvers plug into the content checker: one entry per puzzle
// kind, naming it and judging a component of a loaded scene (nothing for a component
// not of its kind). Every component of every scene the checker plays is given to each.
struct PuzzleChecker {
    std::string kind;
    std::function<std::optional<Qiro::PuzzleVerdict>(const engine::Component& component)> judge;
};

class PuzzleCheckers {
public:
    // The solvers the system has: the rule puzzles (QGamePlayContext) and the password
    // locks (PasswordCtrl).
    static std::vector<PuzzleChecker> Builtin();
    // A finding "Scenes/Name.json:Object/Path: KIND cannot be solved: reason" for each
    // puzzle of `scene` its checker finds unsolvable.
    static void Run(const engine::Scene& scene, const std::string& file, const std::vector<PuzzleChecker>& checkers,
                    Findings& findings);
};

}  // namespace escape_tool
