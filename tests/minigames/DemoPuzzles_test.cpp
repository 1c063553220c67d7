// Every puzzle and lock of the demo game can be solved: each scene of the build list is
// loaded and its solvers run on what it holds.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "minigames/HanoiSolver.h"
#include "minigames/Level7_MoveByMouse.h"
#include "minigames/LockDescription.h"
#include "minigames/MechanismSolver.h"
#include "minigames/MinigamesFixture.h"
#include "minigames/PasswordCtrl.h"
#include "minigames/PasswordLockSolver.h"
#include "minigames/PintuManager.h"
#include "minigames/PintuSolver.h"
#include "minigames/QGamePlayContext.h"
#include "minigames/QHanoiManager.h"
#include "minigames/QSlideRotateAngle.h"
#include "minigames/RulePuzzleSolver.h"

namespace minigames_test {
namespace {

// How many puzzles a scene file names itself (templates may add more).
int NamedInFile(const std::string& scene) {
    // A file that can't be opened reads as empty text and gives a count of 0.
    std::ifstream file(testing_support::DemoContent() / "Scenes" / (scene + ".json"));
    std::stringstream text;
    text << file.rdbuf();
    // The regex iterators point into this string, so it has to be a named variable that outlives
    // the counting.
    const std::string content = text.str();
    // Spaces around the colon are allowed, so the layout of the JSON doesn't matter. The raw
    // string needs its own delimiter because the pattern itself contains a closing parenthesis
    // followed by a quote. A new kind of puzzle has to be added here as well as to the lists and
    // the sum in the test below.
    const std::regex named(R"re("type"\s*:\s*"(QGamePlayContext|PasswordCtrl|QHanoiManager|PintuManager|Level7_MoveByMouse|QSlideRotateAngle)")re");
    return static_cast<int>(std::distance(std::sregex_iterator(content.begin(), content.end(), named), std::sregex_iterator()));
}

// Works scene by scene: load it, collect the six kinds of puzzle component, compare their number
// with the scene file, then hand each one to its solver. A failed load ends the test, while an
// unsolvable puzzle is only recorded, so one run names all of them.
TEST(DemoPuzzles, EveryPuzzleAndLockOfEveryRoomCanBeSolved) {
    testing_support::Harness harness(testing_support::HarnessOptions{
        .content = testing_support::DemoContent(), .install = escape_system::InstallEscapeSystem});
    harness.Step();
    const std::vector<std::string> scenes = engine::SceneManager::GetBuildList();
    // With an empty build list the loop would check nothing and the test would pass.
    ASSERT_FALSE(scenes.empty());
    for (const std::string& scene : scenes) {
        // The player's own test scene, of types only the player registers.
        if (scene == "Sandbox") continue;
        ASSERT_TRUE(engine::SceneManager::LoadScene(scene)) << scene;
        harness.Step(2);
        // The lists are made anew for each scene, so no pointer to a component of the scene before
        // is kept.
        std::vector<Qiro::QGamePlayContext*> puzzles;
        std::vector<Qiro::PasswordCtrl*> locks;
        std::vector<Qiro::QHanoiManager*> towers;
        std::vector<Qiro::PintuManager*> jigsaws;
        std::vector<Qiro::Level7_MoveByMouse*> sliders;
        std::vector<Qiro::QSlideRotateAngle*> cranks;
        // The same lists are passed for every root, so they gather the components of the whole
        // scene and not just those of the last root.
        for (const auto& root : engine::SceneManager::GetActiveScene().GetRoots()) {
            root->GetComponentsInChildren(puzzles, true);
            root->GetComponentsInChildren(locks, true);
            root->GetComponentsInChildren(towers, true);
            root->GetComponentsInChildren(jigsaws, true);
            root->GetComponentsInChildren(sliders, true);
            root->GetComponentsInChildren(cranks, true);
        }
        // The sum has to cover the same six types as the pattern in NamedInFile. If one were left
        // out, a scene that names it could fall short of its count.
        const std::size_t found = puzzles.size() + locks.size() + towers.size() + jigsaws.size() + sliders.size() + cranks.size();
        EXPECT_GE(static_cast<int>(found), NamedInFile(scene)) << scene << ": every one named is found";
        const auto expectSolvable = [&scene](const engine::Component& puzzle, const Qiro::PuzzleVerdict& verdict) {
            EXPECT_TRUE(verdict.solvable) << scene << ": " << puzzle.GetGameObject().GetName() << ": " << verdict.reason;
        };
        for (const auto* tower : towers) expectSolvable(*tower, Qiro::HanoiSolver::Solve(*tower));
        for (const auto* jigsaw : jigsaws) expectSolvable(*jigsaw, Qiro::PintuSolver::Solve(*jigsaw));
        for (const auto* slider : sliders) expectSolvable(*slider, Qiro::MechanismSolver::Slider(*slider));
        for (const auto* crank : cranks) expectSolvable(*crank, Qiro::MechanismSolver::Crank(*crank));
        for (const Qiro::QGamePlayContext* puzzle : puzzles) {
            const Qiro::PuzzleVerdict verdict = Qiro::RulePuzzleSolver::Solve(*puzzle);
            EXPECT_TRUE(verdict.solvable) << scene << ": " << puzzle->GetGameObject().GetName() << ": " << verdict.reason;
        }
        for (const Qiro::PasswordCtrl* lock : locks) {
            // A lock is first turned into a description, and the solver works on that alone. The
            // other solvers take the component itself.
            const Qiro::PuzzleVerdict verdict = Qiro::PasswordLockSolver::Solve(Qiro::LockDescription::Describe(*lock));
            EXPECT_TRUE(verdict.solvable) << scene << ": " << lock->GetGameObject().GetName() << ": " << verdict.reason;
        }
    }
}

}  // namespace
}  // namespace minigames_test
