/*
 * Turns the mini-game solvers into uniform checkers and runs them over the components of a loaded
 * scene. Builtin pairs each component kind with its solver, and Judge hides the concrete type
 * behind a function that takes a plain engine::Component. Run then needs no knowledge of the
 * kinds: it gathers the scene's components, offers each to every checker it is given, and records
 * a finding where a verdict says the puzzle is unsolvable.
 */
#include "app/escape-tool/validate/PuzzleCheckers.h"

#include "app/escape-tool/validate/Findings.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/drive/TargetLookup.h"
#include "minigames/HanoiSolver.h"
#include "minigames/Level7_MoveByMouse.h"
#include "minigames/LockDescription.h"
#include "minigames/MechanismSolver.h"
#include "minigames/PasswordCtrl.h"
#include "minigames/PasswordLockSolver.h"
#include "minigames/PintuManager.h"
#include "minigames/PintuSolver.h"
#include "minigames/QGamePlayContext.h"
#include "minigames/QHanoiManager.h"
#include "minigames/QSlideRotateAngle.h"
#include "minigames/RulePuzzleSolver.h"

namespace escape_tool {
namespace {

// Wraps a solver for T so that it accepts a component of unknown type. An empty result means "not
// a T", which is different from a verdict that says unsolvable.
template <class T>
std::function<std::optional<Qiro::PuzzleVerdict>(const engine::Component&)> Judge(Qiro::PuzzleVerdict (*solve)(const T&)) {
    // The function pointer is captured by value, so the returned checker depends on nothing local
    // to this call.
    return [solve](const engine::Component& component) -> std::optional<Qiro::PuzzleVerdict> {
        const auto* puzzle = dynamic_cast<const T*>(&component);
        if (!puzzle) return std::nullopt;
        return solve(*puzzle);
    };
}

Qiro::PuzzleVerdict SolveRulePuzzle(const Qiro::QGamePlayContext& controller) { return Qiro::RulePuzzleSolver::Solve(controller); }
Qiro::PuzzleVerdict SolveLock(const Qiro::PasswordCtrl& lock) {
    // The solver works on a description of the lock, not on the component, so the description has
    // to be made first.
    return Qiro::PasswordLockSolver::Solve(Qiro::LockDescription::Describe(lock));
}

}  // namespace

std::vector<PuzzleChecker> PuzzleCheckers::Builtin() {
    using Qiro::PuzzleVerdict;
    // Judge takes a pointer to a function with exactly one const reference parameter; the casts
    // pick the Solve that fits the component. The template argument decides what is matched, the
    // string only names the kind in findings.
    return {{"QGamePlayContext", Judge<Qiro::QGamePlayContext>(SolveRulePuzzle)},
            {"PasswordCtrl", Judge<Qiro::PasswordCtrl>(SolveLock)},
            {"QHanoiManager", Judge<Qiro::QHanoiManager>(static_cast<PuzzleVerdict (*)(const Qiro::QHanoiManager&)>(Qiro::HanoiSolver::Solve))},
            {"PintuManager", Judge<Qiro::PintuManager>(static_cast<PuzzleVerdict (*)(const Qiro::PintuManager&)>(Qiro::PintuSolver::Solve))},
            {"Level7_MoveByMouse", Judge<Qiro::Level7_MoveByMouse>(Qiro::MechanismSolver::Slider)},
            {"QSlideRotateAngle", Judge<Qiro::QSlideRotateAngle>(Qiro::MechanismSolver::Crank)}};
}

void PuzzleCheckers::Run(const engine::Scene& scene, const std::string& file, const std::vector<PuzzleChecker>& checkers,
                         Findings& findings) {
    std::vector<engine::Component*> components;
    for (const auto& root : scene.GetRoots()) root->GetComponentsInChildren(components, true);
    for (const engine::Component* component : components) {
        for (const PuzzleChecker& checker : checkers) {
            const std::optional<Qiro::PuzzleVerdict> verdict = checker.judge(*component);
            // No verdict (another kind) and a solvable verdict both pass silently, so the reason
            // is read only when the solver refused the puzzle.
            if (verdict && !verdict->solvable)
                findings.Add(file, engine::drive::PathOf(component->GetGameObject()), checker.kind + " cannot be solved: " + verdict->reason);
        }
    }
}

}  // namespace escape_tool
