// The rule objects of the rule puzzles, apart from any scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/MTAnswervo.h"
#include "minigames/GameAnge.h"
#include "minigames/GameOrderCount.h"
#include "minigames/GamePinTu.h"
#include "minigames/GamePlayInput.h"

namespace {

using Qiro::CellInput;
using Qiro::SwapInput;

// The later tests on pieces and sequences pass 0 for count or leave it out, as only dials wrap at
// a symbol count.
Qiro::MTAnswervo Record(std::vector<int> init, std::vector<int> answer, int count = 0, bool checkATime = false) {
    Qiro::MTAnswervo record;
    record.ID = 1;
    record.InitIntArray = std::move(init);
    record.AnswerIntArray = std::move(answer);
    record.AnswerTypeCount = count;
    record.IsCheckATime = checkATime;
    return record;
}

// What the callbacks of a rule object reported, in order ("W" won, "L" lost).
struct Reports {
    std::string log;
    // Both lambdas capture this, so the Reports must not be moved or destroyed while the rule
    // object can still report. Attach before the first input whose outcome matters.
    void Attach(Qiro::IGamePlay& play) {
        play.winCallBack = [this] { log += 'W'; };
        play.loseCallBack = [this] { log += 'L'; };
    }
};

// kStep stands where the value would be and makes the dial go by the up flag. Value passes a
// number instead, and the dial stores it whatever the flag says.
Nimbo::NBEventArgs Step(int index, bool up) { return CellInput{index, up, CellInput::kStep}.ToArgs(); }
Nimbo::NBEventArgs Value(int value, int index = 0) { return CellInput{index, false, value}.ToArgs(); }

TEST(GameAnge, StepsWrapAtTheSymbolCountAndExplicitValuesAreStoredAsTheyAre) {
    struct Case {
        int start;
        std::vector<Nimbo::NBEventArgs> inputs;
        int expected;
    };
    // With four symbols the valid values are 0 to 3. Up from 7 gives 8, past the last symbol, so
    // 0. Down from 7 gives 6, which is still out of range, since only going below 0 wraps when
    // stepping down.
    const std::vector<Case> cases = {
        {3, {Step(0, true)}, 0},                   // past the last symbol: the first
        {0, {Step(0, false)}, 3},                  // below the first: the last
        {1, {Step(0, true), Step(0, true)}, 3},    // plain steps
        {0, {Value(7)}, 7},                        // no range check on an explicit value
        {0, {Value(7), Step(0, true)}, 0},         // up from beyond the range: the first
        {0, {Value(7), Step(0, false)}, 6},        // down from beyond the range: one less
        {2, {Step(5, true), Step(-1, false)}, 2},  // indices outside the cells change nothing
        {2, {SwapInput{0, 0}.ToArgs()}, 2},        // a swap input is not a dial's input
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The answer 9 is no symbol and checking at once is off, so these cases test the stored
        // value alone and need no callbacks.
        Qiro::MTAnswervo record = Record({cases[i].start}, {9}, 4);
        Qiro::GameAnge dials(record);
        for (const Nimbo::NBEventArgs& input : cases[i].inputs) dials.UpdateItem(input);
        EXPECT_EQ(dials.GetValueByIndex(0), cases[i].expected) << "case " << i;
    }
}

// The dials go from {0, 0} to {1, 0} and then to the answer {1, 1}. The last step makes {1, 2},
// which adds neither W nor L.
TEST(GameAnge, JudgesAfterEveryInputOnlyWhenCheckingAtOnce) {
    for (const bool checkATime : {true, false}) {
        Qiro::MTAnswervo record = Record({0, 0}, {1, 1}, 4, checkATime);
        Qiro::GameAnge dials(record);
        Reports reports;
        reports.Attach(dials);
        dials.UpdateItem(Step(0, true));
        EXPECT_EQ(reports.log, "") << "one dial still wrong";
        dials.UpdateItem(Step(1, true));
        EXPECT_EQ(reports.log, checkATime ? "W" : "") << "checkATime " << checkATime;
        // A dial puzzle keeps no note of having been won: judging the same combination again
        // reports a second win. GameOrderCount differs, as it goes silent after its win.
        dials.JudgeFunc();
        EXPECT_EQ(reports.log, checkATime ? "WW" : "W") << "an explicit judge always judges";
        dials.UpdateItem(Step(1, true));
        dials.JudgeFunc();
        EXPECT_EQ(reports.log, checkATime ? "WW" : "W") << "a wrong combination is no failure";
    }
}

TEST(GameAnge, AnAnswerOfAnotherLengthIsNeverReached) {
    // The single cell agrees with the answer as far as it goes, so comparing only the existing
    // cells would wrongly count as a win. Value(1) leaves the cell at 1 but still triggers the
    // judging.
    Qiro::MTAnswervo record = Record({1}, {1, 1}, 4, true);
    Qiro::GameAnge dials(record);
    Reports reports;
    reports.Attach(dials);
    dials.UpdateItem(Value(1));
    dials.JudgeFunc();
    EXPECT_EQ(reports.log, "");
}

TEST(GamePlayArrayBase, SavedStatesOfAnotherLengthFillOnlyTheCellsTheyCover) {
    Qiro::MTAnswervo record = Record({5, 6, 7}, {0, 0, 0}, 8);
    Qiro::GameAnge dials(record);
    dials.AssignmentFunc({1});
    EXPECT_EQ(dials.mTempArray, (std::vector<int>{1, 6, 7})) << "a shorter state: the rest from the start";
    dials.AssignmentFunc({2, 3, 4, 9, 9});
    EXPECT_EQ(dials.mTempArray, (std::vector<int>{2, 3, 4})) << "a longer state: the extra values dropped";
    // A null pointer means there is no saved state: the cells go back to InitIntArray and the
    // values assigned above are gone.
    dials.InitFunc(nullptr);
    EXPECT_EQ(dials.mTempArray, (std::vector<int>{5, 6, 7}));
}

TEST(GamePinTu, SwapsPiecesAndWinsWhenTheAnswerIsLaidOut) {
    Qiro::MTAnswervo record = Record({2, 0, 1}, {0, 1, 2}, 0, true);
    Qiro::GamePinTu pieces(record);
    Reports reports;
    reports.Attach(pieces);
    // Index 3 is one past the last piece and -1 is before the first. One bad index is enough to
    // refuse the whole swap, even when the other is valid.
    pieces.UpdateItem(SwapInput{0, 3}.ToArgs());
    pieces.UpdateItem(SwapInput{-1, 0}.ToArgs());
    pieces.UpdateItem(Step(0, true));
    EXPECT_EQ(pieces.mTempArray, (std::vector<int>{2, 0, 1})) << "outside the pieces, or a cell input: nothing";
    // From {2, 0, 1}, swapping slots 0 and 1 gives {0, 2, 1}, and swapping 2 and 1 gives the
    // answer {0, 1, 2}. The order of the two slots within a swap does not matter.
    pieces.UpdateItem(SwapInput{0, 1}.ToArgs());
    EXPECT_EQ(pieces.mTempArray, (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(reports.log, "");
    pieces.UpdateItem(SwapInput{2, 1}.ToArgs());
    EXPECT_EQ(reports.log, "W");
    EXPECT_EQ(pieces.GetValueByIndex(0), -1) << "pieces show no value";
}

TEST(GamePinTu, AnAnswerLongerThanThePiecesIsNeverReached) {
    // Both pieces match the first two places of the answer, yet the missing third place must
    // prevent the win.
    Qiro::MTAnswervo record = Record({0, 1}, {0, 1, 2});
    Qiro::GamePinTu pieces(record);
    Reports reports;
    reports.Attach(pieces);
    pieces.JudgeFunc();
    EXPECT_EQ(reports.log, "");
}

struct SequenceCase {
    bool checkATime;
    std::vector<int> inputs;
    // One character per input, so the string must be as long as the inputs.
    std::string reports;         // what the callbacks said, input by input ("." nothing)
    std::vector<int> finalList;  // the state after the last input
};

TEST(GameOrderCount, CollectsInputsAndJudgesAsTheRecordSays) {
    // The answer is {2, 0, 1} throughout. Checked at once, 2 then 1 fails at the second place and
    // empties the list, so the next 2 starts a new attempt. Otherwise {2, 1} is kept until a third
    // value completes it, and only then is it judged and emptied.
    const std::vector<SequenceCase> cases = {
        {true, {2, 1}, ".L", {}},
        {true, {2, 0, 1}, "..W", {2, 0, 1}},
        {true, {2, 1, 2, 0, 1}, ".L..W", {2, 0, 1}},
        {false, {2, 1}, "..", {2, 1}},
        {false, {2, 1, 0}, "..L", {}},
        {false, {2, 0, 1}, "..W", {2, 0, 1}},
        // after the win: further inputs are ignored and nothing is reported
        {true, {2, 0, 1, 1, 2}, "..W..", {2, 0, 1}},
        {false, {2, 0, 1, 0}, "..W.", {2, 0, 1}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        Qiro::MTAnswervo record = Record({}, {2, 0, 1}, 0, cases[i].checkATime);
        Qiro::GameOrderCount sequence(record);
        Reports reports;
        reports.Attach(sequence);
        std::string said;
        std::vector<int> state;
        for (const int value : cases[i].inputs) {
            // Comparing the length of the log before and after tells a silent input from one that
            // reported. Only the last letter is read, so a second report from the same input would
            // not show.
            const std::size_t before = reports.log.size();
            // Index 3 lies outside the three places of the answer, and still each value is taken:
            // a sequence looks at the value, not at the cell it came from.
            state = sequence.UpdateItem(CellInput{3, true, value}.ToArgs());
            said += reports.log.size() > before ? reports.log.back() : '.';
        }
        EXPECT_EQ(said, cases[i].reports) << "case " << i;
        EXPECT_EQ(state, cases[i].finalList) << "case " << i;
    }
}

TEST(GameOrderCount, ARestoredListThatCannotBecomeTheAnswerStartsOver) {
    Qiro::MTAnswervo record = Record({}, {2, 0}, 0, true);
    // One list is longer than the answer and the other is full but wrong. Neither can be
    // completed, so the first input must begin a new list, giving {2} and not {5, 5, 2}.
    for (const std::vector<int>& saved : {std::vector<int>{5, 5, 5}, std::vector<int>{5, 5}}) {
        Qiro::GameOrderCount sequence(record);
        Reports reports;
        reports.Attach(sequence);
        sequence.InitFunc(&saved);
        EXPECT_EQ(sequence.UpdateItem(Value(2)), (std::vector<int>{2}));
        EXPECT_EQ(sequence.UpdateItem(Value(0)), (std::vector<int>{2, 0}));
        EXPECT_EQ(reports.log, "W");
    }
}

TEST(GameOrderCount, AnEmptyAnswerTakesNoInput) {
    // The empty list already equals the empty answer, so this guards against reporting a win on
    // the first input as well as against collecting values that could never be complete.
    Qiro::MTAnswervo record = Record({}, {}, 0, true);
    Qiro::GameOrderCount sequence(record);
    Reports reports;
    reports.Attach(sequence);
    EXPECT_TRUE(sequence.UpdateItem(Value(1)).empty());
    EXPECT_EQ(reports.log, "");
}

}  // namespace
