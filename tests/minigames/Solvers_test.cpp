// The puzzle solvers, on rows and locks that can and cannot be solved, and on the
// fixture's rooms, whose solutions are then played by hand.
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/Animator.h"

#include "framework/MTAnswervo.h"
#include "minigames/GameAngeSolver.h"
#include "minigames/GameOrderCountSolver.h"
#include "minigames/GamePinTuSolver.h"
#include "minigames/LockDescription.h"
#include "minigames/MinigamesFixture.h"
#include "minigames/PasswordCtrl.h"
#include "minigames/PasswordLockSolver.h"
#include "minigames/QGamePlayContext.h"
#include "minigames/RulePuzzleSolver.h"

namespace minigames_test {
namespace {

using Qiro::PuzzleVerdict;

// Unlike the record of the rule object tests, this one is judged at once by default. That matters
// for a start that is already solved, where an input is needed to have it judged.
Qiro::MTAnswervo Row(std::vector<int> init, std::vector<int> answer, int count, bool checkATime = true) {
    Qiro::MTAnswervo row;
    row.InitIntArray = std::move(init);
    row.AnswerIntArray = std::move(answer);
    row.AnswerTypeCount = count;
    row.IsCheckATime = checkATime;
    return row;
}

// Turns a verdict into one line of text so that the tables can compare it whole. A refusal begins
// with "no: ", which keeps it apart from any list of steps.
std::string Verdict(const PuzzleVerdict& verdict) {
    if (!verdict.solvable) return "no: " + verdict.reason;
    std::string steps;
    for (const std::string& step : verdict.steps) steps += (steps.empty() ? "" : "; ") + step;
    return steps;
}

TEST(GameAngeSolver, FindsTheClicksOfEachDialOrSaysWhyThereAreNone) {
    // Up steps cell 0 upwards, Down steps cell 1 downwards, and Stuck belongs to cell 2 but takes
    // no clicks, so position 2 cannot be turned.
    const std::vector<Qiro::PuzzleCellDescription> cells = {{"Up", 0, true, true}, {"Down", 1, false, true}, {"Stuck", 2, true, false}};
    struct Case {
        Qiro::MTAnswervo row;
        std::string verdict;
    };
    // The counts follow the dial's own rules for stepping. From 7 upwards the dial goes to 0 and
    // then 1, two clicks; from 9 downwards it goes one at a time to 1, eight clicks. A solved
    // start judged at once needs a full round of four. From 300 down to 1 would take 299 clicks,
    // beyond the limit of 68.
    const std::vector<Case> cases = {
        {Row({0, 0}, {1, 3}, 4), "tap Up x1; tap Down x1"},
        {Row({3, 0}, {2, 0}, 4), "tap Up x3"},
        {Row({7, 0}, {1, 0}, 4), "tap Up x2"},
        {Row({0, 9}, {0, 1}, 4), "tap Down x8"},
        {Row({1, 1}, {1, 1}, 4, false), "judge (content calls JudgeFunc)"},
        {Row({1, 1}, {1, 1}, 4), "tap Up x4"},
        {Row({0, 0}, {0, 4}, 4), "no: answer value 4 at position 1 is not one of the 4 symbols"},
        {Row({0, 0}, {0, 0, 1}, 4), "no: AnswerIntArray has 3 values for 2 cells (InitIntArray)"},
        {Row({0}, {1}, 0), "no: AnswerTypeCount is 0: a dial needs at least one symbol"},
        {Row({0, 0, 0}, {0, 0, 1}, 4), "no: no cell that takes clicks turns position 2"},
        {Row({0, 300}, {0, 1}, 4), "no: Down does not reach 1 in 68 clicks"},
    };
    for (const Case& c : cases) EXPECT_EQ(Verdict(Qiro::GameAngeSolver::Solve(c.row, cells)), c.verdict);
    // Two cells turn the same position in opposite directions, so the solver has to compare them:
    // from 0 to 3 is three clicks up but one down.
    const std::vector<Qiro::PuzzleCellDescription> arrows = {{"Up", 0, true, true}, {"Down", 0, false, true}};
    EXPECT_EQ(Verdict(Qiro::GameAngeSolver::Solve(Row({0}, {3}, 4), arrows)), "tap Down x1") << "the shorter way round";
    EXPECT_EQ(Verdict(Qiro::GameAngeSolver::Solve(Row({0}, {1}, 4), arrows)), "tap Up x1");
}

TEST(GamePinTuSolver, SwapsAPermutationIntoPlaceAndRefusesMissingPieces) {
    struct Case {
        std::vector<int> start;
        std::vector<int> answer;
        bool checkATime;
        std::string verdict;
    };
    // The slots are put right from the first onwards: {2, 0, 1} becomes {0, 2, 1} and then {0, 1,
    // 2}. A start that is solved and judged at once needs a swap there and back to be judged,
    // which a single piece cannot do. Pieces are matched by how often they occur: one 0 cannot
    // fill two places.
    const std::vector<Case> cases = {
        {{2, 0, 1}, {0, 1, 2}, true, "swap slots 0 and 1; swap slots 1 and 2"},
        {{1, 1, 0}, {0, 1, 1}, true, "swap slots 0 and 2"},
        {{1, 0, 2}, {0, 1}, false, "swap slots 0 and 1; judge (content calls JudgeFunc)"},
        {{0, 1}, {0, 1}, true, "swap slots 0 and 1, twice"},
        {{0, 1, 2}, {0, 1, 3}, true, "no: piece 3 of the answer's slot 2 is not in the start (or not as often)"},
        {{0, 1, 1}, {0, 0, 1}, true, "no: piece 0 of the answer's slot 1 is not in the start (or not as often)"},
        {{0, 1}, {0, 1, 2}, true, "no: the answer has 3 pieces, the start only 2"},
        {{0}, {0}, true, "no: the pieces start solved and there is no pair to swap to have them judged"},
        {{0, 1}, {}, true, "no: the answer is empty"},
    };
    for (const Case& c : cases) EXPECT_EQ(Verdict(Qiro::GamePinTuSolver::Solve(c.start, c.answer, c.checkATime)), c.verdict);
}

TEST(GameOrderCountSolver, NeedsEveryValueOfTheAnswerAmongTheInputs) {
    // The second argument lists the values the room can give. Neither their order nor the way the
    // row is judged changes the steps, which follow the answer.
    EXPECT_EQ(Verdict(Qiro::GameOrderCountSolver::Solve(Row({}, {2, 0, 1}, 0), {0, 1, 2})), "input 2; input 0; input 1");
    EXPECT_EQ(Verdict(Qiro::GameOrderCountSolver::Solve(Row({}, {2, 0, 1}, 0, false), {2, 1, 0})), "input 2; input 0; input 1");
    // A click on a sequence's cell sends -1, so it does not stand in for the missing 2.
    EXPECT_EQ(Verdict(Qiro::GameOrderCountSolver::Solve(Row({}, {2, 0, 1}, 0), {0, 1, -1})),
              "no: the answer needs the input 2, which nothing in the room gives");
    EXPECT_EQ(Verdict(Qiro::GameOrderCountSolver::Solve(Row({}, {}, 0), {0})), "no: the answer is empty");
}

// Makes a lock without buttons, OK button or display. Each test adds what it needs, and the solver
// works from this description without a scene.
Qiro::LockDescription HandLock(Qiro::PasswordEntry::PassType type, std::string right, std::string init, bool direct) {
    Qiro::LockDescription lock;
    lock.name = "Hand";
    lock.entry.passType = type;
    lock.entry.rightPassword = std::move(right);
    lock.entry.initPassword = std::move(init);
    lock.entry.IsDirect = direct;
    lock.entry.displayLength = 4;
    return lock;
}

TEST(PasswordLockSolver, SaysWhenNoPressesEnterThePassword) {
    using Pass = Qiro::PasswordEntry::PassType;
    using Qiro::LockDescription;
    // The wheel below is given the address of this list, so the list has to stay alive as long as
    // the wheel is used.
    const std::vector<std::string> symbols = {"☼", "☾", "★"};
    const Qiro::PasswordSteps::Wheel symbolWheel{Qiro::PasswordSteps::InputType::FixNum, Qiro::PasswordSteps::RenderType::Text, 0, &symbols, 5};
    const Qiro::PasswordSteps::Wheel pictures{Qiro::PasswordSteps::InputType::FixNum, Qiro::PasswordSteps::RenderType::Texture, 0, nullptr, 3};

    LockDescription symbolsOnly = HandLock(Pass::FixedPositionInput, "★3", "☼0", true);
    // Position 1 is the first character of the password and position 2 the second. A symbol counts
    // as one character, although it takes several bytes in the text. From "☼0", two steps up on
    // each wheel give "★2".
    symbolsOnly.buttons = {LockDescription::Wheel("Symbol", 1, symbolWheel, true, false), LockDescription::Wheel("Picture", 2, pictures, true, false)};
    EXPECT_EQ(Verdict(Qiro::PasswordLockSolver::Solve(symbolsOnly)), "no: no presses of its 2 buttons enter '★3'") << "three pictures: 0, 1, 2";
    symbolsOnly.entry.rightPassword = "★2";
    EXPECT_EQ(Verdict(Qiro::PasswordLockSolver::Solve(symbolsOnly)), "step up Symbol; step up Symbol; step up Picture; step up Picture");

    // With only the keys 1 and 2 no entry can contain the 5. Once that key is added the entry can
    // be typed, but with IsDirect off it still takes the OK button to have it checked.
    LockDescription keypad = HandLock(Pass::Display, "15", "", false);
    keypad.hasOk = true;
    keypad.hasDisplay = true;
    keypad.buttons = {LockDescription::Key("Key1", 0, "1"), LockDescription::Key("Key2", 0, "2")};
    EXPECT_EQ(Verdict(Qiro::PasswordLockSolver::Solve(keypad)), "no: no presses of its 2 buttons enter '15'");
    keypad.buttons.push_back(LockDescription::Key("Key5", 0, "5"));
    EXPECT_EQ(Verdict(Qiro::PasswordLockSolver::Solve(keypad)), "tap Key1; tap Key5; press OK");
    keypad.hasOk = false;
    EXPECT_EQ(Verdict(Qiro::PasswordLockSolver::Solve(keypad)), "no: IsDirect is off and there is no OK button to check the entry");

    LockDescription slider = HandLock(Pass::FixedPositionInput, "2", "0", true);
    slider.buttons = {LockDescription::Slider("Knob", 1, 2)};
    EXPECT_EQ(Verdict(Qiro::PasswordLockSolver::Solve(slider)), "no: no presses of its 1 buttons enter '2'") << "two stops: 0 and 1";
    // The slider starts at 0 and each push moves it one stop, so it takes a third stop to reach 2.
    slider.buttons = {LockDescription::Slider("Knob", 1, 3)};
    EXPECT_EQ(Verdict(Qiro::PasswordLockSolver::Solve(slider)), "push Knob; push Knob");

    LockDescription empty = HandLock(Pass::OrderInput, "", "", true);
    empty.buttons = {LockDescription::Key("Key1", 0, "1")};
    EXPECT_EQ(Verdict(Qiro::PasswordLockSolver::Solve(empty)), "no: the right password is empty");
}

TEST(PasswordLockSolver, GivesUpOnALockTooLargeToSearch) {
    using Pass = Qiro::PasswordEntry::PassType;
    const Qiro::PasswordSteps::Wheel letters{Qiro::PasswordSteps::InputType::ULetter, Qiro::PasswordSteps::RenderType::Text, 0, nullptr, 0};
    // No letter wheel can show the 9, so no position is ever the right one and the search cannot
    // end early by finding it. Five wheels of 26 letters have 11,881,376 positions, far above the
    // limit of 5000 passed below.
    Qiro::LockDescription lock = HandLock(Pass::FixedPositionInput, "ZZZZ9", "AAAAA", true);
    for (int i = 1; i <= 5; ++i) lock.buttons.push_back(Qiro::LockDescription::Wheel("W" + std::to_string(i), i, letters, true, true));
    EXPECT_EQ(Verdict(Qiro::PasswordLockSolver::Solve(lock, 5000)), "no: too many positions to search (more than 5000)");
}

class SolversOnRooms : public MinigamesTest {};

TEST_F(SolversOnRooms, TheRulePuzzlesOfTheRoomAreJudgedByTheirKind) {
    Open("Puzzles");
    // The values in fed are inputs that the caller says the room gives. Left empty, a sequence can
    // count only on what the solver finds in the room itself.
    const auto solve = [&](std::string_view controller, std::vector<int> fed = {}) {
        return Verdict(Qiro::RulePuzzleSolver::Solve(Get<Qiro::QGamePlayContext>(controller), fed));
    };
    EXPECT_EQ(solve("Dials"), "tap Dial1 x1; tap Dial2 x1");
    EXPECT_EQ(solve("Manual"), "judge (content calls JudgeFunc)");
    EXPECT_EQ(solve("Bells", {0, 1, 2}), "input 2; input 0; input 1");
    EXPECT_EQ(solve("Bells"), "no: the answer needs the input 2, which nothing in the room gives");
    EXPECT_EQ(solve("Drawer"), "tap Reel1 x3");
    // Gauge1 goes from 1 through 2 and 3 to 0, which is three clicks.
    EXPECT_EQ(solve("Gauges"), "tap Gauge1 x3; tap Gauge2 x2; tap Gauge3 x1");
    EXPECT_EQ(solve("Pieces"), "swap slots 0 and 1; swap slots 1 and 2");
    const std::vector<int> fed = Qiro::RulePuzzleSolver::FedValues(Get<Qiro::QGamePlayContext>("Chime"));
    // Compared as a set because the order of the values found, or a value found twice, makes no
    // difference to the solver.
    EXPECT_EQ(std::set<int>(fed.begin(), fed.end()), (std::set<int>{0, 1, 2})) << "from the bells' machines and the gong's clip";
    // No values are passed here, unlike for the bells above: the chime's own objects supply them.
    EXPECT_EQ(solve("Chime"), "input 2; input 0; input 1");
    EXPECT_EQ(solve("Lost"), "no: no row 99 in Configs/MTAnswerCfg");
    EXPECT_EQ(solve("Empty"), "no: GameMms has no rules: its inputs are ignored");

    for (int i = 0; i < 3; ++i) Tap("Drawer/Reel1");
    EXPECT_EQ(StateOf("Drawer"), "S_Win") << "the drawer's solution, played";
    // The answer begins with 2, so the gong has to ring first. The time that follows lets its clip
    // send the value before the bells add 0 and 1; a bell struck too early would spoil the order.
    Get<engine::Animator>("Chime/Gong").Play("Ring", 0, 0);
    harness->StepSeconds(0.2f);
    for (const char* bell : {"Chime/Chime0", "Chime/Chime1"}) {
        Get<engine::FsmComponent>(bell).SendEvent("Strike");
        harness->Step();
    }
    EXPECT_EQ(StateOf("Chime"), "S_Win") << "the chime's solution, fed as the solver found it";
}

TEST_F(SolversOnRooms, TheLocksOfTheRoomAreSolvedAndTheirSolutionsOpenThem) {
    Open("Locks");
    // The live lock is first turned into a plain description and the search runs on that, so
    // asking for a solution does not move the lock's buttons.
    const auto solve = [&](std::string_view lock) {
        return Verdict(Qiro::PasswordLockSolver::Solve(Qiro::LockDescription::Describe(Get<Qiro::PasswordCtrl>(lock))));
    };
    EXPECT_EQ(solve("ToolLock"), "step up Symbol; step up Symbol; step up Picture; step up Picture; tap Switch1; tap Switch3");
    EXPECT_EQ(solve("Keypad"), "tap Key1; tap Key2; tap Key3; tap Key4; press OK");
    EXPECT_EQ(solve("SafeLock"), "step down Digit; push SliderKnob; push SliderKnob; tap Handle");
    EXPECT_EQ(solve("OrderLock"), "tap Order3; tap Order1; tap Order2");
    EXPECT_EQ(solve("Blank"), "no: the right password is empty");

    // These are the steps of the first verdict in the same order, where a tap on a wheel is its
    // step up. The result is read from the cabinet and not from the lock, which shows that the
    // solution takes effect in the room.
    for (const char* button : {"Symbol", "Symbol", "Picture", "Picture", "Switch1", "Switch3"}) Tap(std::string("ToolLock/") + button);
    EXPECT_EQ(StateOf("Cabinet"), "S_Open") << "the tool lock's solution, played";
}

}  // namespace
}  // namespace minigames_test
