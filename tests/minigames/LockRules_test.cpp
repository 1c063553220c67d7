// The rules of the password locks apart from any scene: the entry and the buttons' steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "minigames/PasswordEntry.h"
#include "minigames/PasswordSteps.h"

namespace {

using Qiro::PasswordEntry;
using Qiro::PasswordSteps;
using Pass = PasswordEntry::PassType;

// Prepare comes last because it works from the fields set before it. Each call returns a separate
// entry, so a test can press on it without touching another.
PasswordEntry Lock(Pass type, std::string right, std::string init, bool direct, int displayLength = 0) {
    PasswordEntry entry;
    entry.passType = type;
    entry.rightPassword = std::move(right);
    entry.initPassword = std::move(init);
    entry.IsDirect = direct;
    entry.displayLength = displayLength;
    entry.Prepare();
    return entry;
}

// One press: a key's code ("OK", "DEL", "CLR" for those buttons), or "N:code" for the
// button at position N. Returns "M" matched, "R" the entry went back to the start, "." else.
char Press(PasswordEntry& entry, const std::string& press, bool hasDisplay) {
    PasswordEntry::Result result;
    const std::string before = entry.tempPassword;
    if (press == "OK") {
        result = entry.InputPassword(PasswordEntry::kKey, "", true, hasDisplay);
    } else if (press == "DEL") {
        result = entry.InputPassword(PasswordEntry::kDelete, "", false, hasDisplay);
    } else if (press == "CLR") {
        result = entry.InputPassword(PasswordEntry::kClear, "", false, hasDisplay);
    } else if (const auto colon = press.find(':'); colon != std::string::npos) {
        // Only the first colon splits the press, and all that follows it is the code. "2:☾" sets
        // position 2 to the moon, whatever number of bytes that takes.
        result = entry.InputPassword(std::stoi(press.substr(0, colon)), press.substr(colon + 1), false, hasDisplay);
    } else {
        result = entry.InputPassword(PasswordEntry::kKey, press, false, hasDisplay);
    }
    if (result.matched) return 'M';
    return entry.tempPassword == entry.initPassword && before != entry.initPassword ? 'R' : '.';
}

// The string said holds one letter of Press for each press, and entry is the text left after the
// last one.
struct EntryCase {
    const char* name;
    PasswordEntry lock;
    bool hasDisplay;
    std::vector<std::string> presses;
    std::string said;
    std::string entry;
};

// The order lock keeps as many presses as its password is long: 1, 3, 1 gives "131", and the 2
// then pushes out the first 1 and leaves "312", which opens. Lengths count characters and not
// bytes, so a display of two keeps "★☾" after ☼, ★, ☾.
TEST(PasswordEntry, FormsTheEntryAsItsKindSaysAndOpensOnTheRightOne) {
    std::vector<EntryCase> cases = {
        {"display, direct: right", Lock(Pass::Display, "1234", "", true, 4), true, {"1", "2", "3", "4"}, "...M", "1234"},
        {"display, direct: wrong resets when full", Lock(Pass::Display, "1234", "", true, 4), true, {"1", "2", "3", "5"}, "...R", ""},
        {"display keeps the last six", Lock(Pass::Display, "1234", "", false, 6), true, {"1", "2", "3", "4", "5", "6", "7"}, ".......",
         "234567"},
        {"display: OK on a wrong entry resets", Lock(Pass::Display, "1234", "", false, 6), true, {"1", "2", "3", "4", "5", "6", "7", "OK"},
         ".......R", ""},
        {"display: nothing compared before OK", Lock(Pass::Display, "1234", "", false, 4), true, {"1", "2", "3", "4"}, "....", "1234"},
        {"display: OK on the right entry", Lock(Pass::Display, "1234", "", false, 4), true, {"1", "2", "3", "4", "OK"}, "....M", "1234"},
        {"display: OK on 12 resets", Lock(Pass::Display, "1234", "", false, 4), true, {"1", "2", "OK"}, "..R", ""},
        {"display without a display never resets", Lock(Pass::Display, "1234", "", true, 4), false, {"1", "2", "3", "5", "OK"}, ".....",
         "1235"},
        {"order: the last presses count", Lock(Pass::OrderInput, "312", "", true), false, {"1", "3", "1", "2"}, "...M", "312"},
        {"order without IsDirect waits for OK", Lock(Pass::OrderInput, "312", "", false), false, {"3", "1", "2", "OK"}, "...M", "312"},
        {"fixed: a wheel at position 2", Lock(Pass::FixedPositionInput, "921", "000", true), false, {"2:1"}, ".", "010"},
        {"fixed: every position set", Lock(Pass::FixedPositionInput, "921", "000", true), false, {"2:2", "1:9", "3:1"}, "..M", "921"},
        {"fixed: no position 0, 4 or -1", Lock(Pass::FixedPositionInput, "921", "000", true), false, {"0:9", "4:9", "CLR", "DEL", "DEL", "DEL", "DEL"},
         ".......", ""},
        {"fixed: pieces of several characters", Lock(Pass::FixedPositionInput, "10☾", "00", true), false, {"1:10", "2:☾"}, ".M", "10☾"},
        {"delete and clear", Lock(Pass::Display, "1234", "9", false, 4), true, {"1", "2", "DEL", "CLR"}, "...R", "9"},
        {"delete on an empty entry adds nothing", Lock(Pass::Display, "1234", "", false, 4), true, {"DEL", "1"}, "..", "1"},
        {"symbols are characters", Lock(Pass::Display, "★☾", "", false, 2), true, {"☼", "★", "☾", "OK"}, "...M", "★☾"},
        {"an empty password never opens", Lock(Pass::Display, "", "", false, 4), true, {"OK", "1", "OK"}, "..R", ""},
        {"an empty order password never opens", Lock(Pass::OrderInput, "", "", true), false, {"1", "2"}, "..", ""},
    };
    // Taken by non-const reference, because every press changes the lock of the case.
    for (EntryCase& c : cases) {
        std::string said;
        for (const std::string& press : c.presses) said += Press(c.lock, press, c.hasDisplay);
        EXPECT_EQ(said, c.said) << c.name;
        EXPECT_EQ(c.lock.tempPassword, c.entry) << c.name;
    }
}

TEST(PasswordEntry, AfterASuccessTheEntryStaysAndTheButtonsGoOn) {
    PasswordEntry lock = Lock(Pass::OrderInput, "12", "", true);
    EXPECT_EQ(Press(lock, "1", false), '.');
    // The match doesn't clear the entry. The next 2 is added to "12" and the oldest character
    // drops out, which leaves "22".
    EXPECT_EQ(Press(lock, "2", false), 'M');
    EXPECT_EQ(lock.tempPassword, "12");
    EXPECT_EQ(Press(lock, "2", false), '.');
    EXPECT_EQ(lock.tempPassword, "22");
}

// A wheel begins at position start and takes the given number of steps, each of size d, 1 for up
// and -1 for down.
struct StepCase {
    const char* name;
    PasswordSteps::InputType type;
    PasswordSteps::RenderType render;
    int maxNum;
    std::vector<std::string> strings;
    std::size_t textures;
    int start;
    int d;
    int steps;
    std::string codes;  // the codes sent, one after the other
};

TEST(PasswordSteps, WheelsStepAndWrapThroughTheirFaces) {
    using T = PasswordSteps::InputType;
    using R = PasswordSteps::RenderType;
    // Positions count from 0 and maxNum is the highest digit, not the number of digits: from 8 two
    // steps up give 9 and then 0. Letters count from A, so 24 is Y and the next two are Z and A. A
    // wheel of pictures sends its position and wraps by the number of textures, whatever the
    // strings hold.
    const std::vector<StepCase> cases = {
        {"digit up past the top", T::Number, R::Text, 9, {}, 0, 8, 1, 2, "90"},
        {"digit down past 0", T::Number, R::Text, 9, {}, 0, 1, -1, 2, "09"},
        {"capitals up past Z", T::ULetter, R::Text, 0, {}, 0, 24, 1, 2, "ZA"},
        {"capitals down past A", T::ULetter, R::Text, 0, {}, 0, 1, -1, 2, "AZ"},
        {"small letters", T::LLetter, R::Text, 0, {}, 0, 24, 1, 2, "za"},
        {"symbols", T::FixNum, R::Text, 0, {"☼", "☾", "★"}, 0, 0, 1, 3, "☾★☼"},
        {"symbols with a longer picture list wrap by the symbols", T::FixNum, R::Text, 0, {"☼", "☾", "★"}, 5, 1, 1, 3, "★☼☾"},
        {"symbols down", T::FixNum, R::Text, 0, {"☼", "☾", "★"}, 0, 0, -1, 2, "★☾"},
        {"pictures send their position", T::FixNum, R::Texture, 0, {"x"}, 3, 0, 1, 3, "120"},
        {"pictures down", T::FixNum, R::Texture, 0, {}, 3, 0, -1, 2, "21"},
        {"no faces: nothing", T::FixNum, R::Texture, 0, {"x", "y"}, 0, 0, 1, 2, ""},
        {"a Default key does not step", T::Default, R::Text, 9, {}, 0, 0, 1, 1, ""},
    };
    for (const StepCase& c : cases) {
        // The wheel only points to the strings of its case, which live as long as the list of
        // cases.
        const PasswordSteps::Wheel wheel{c.type, c.render, c.maxNum, &c.strings, c.textures};
        std::string codes;
        int position = c.start;
        for (int i = 0; i < c.steps; ++i) {
            // A wheel that can't step returns nothing. The position then stays and no code is
            // added, which gives the empty strings expected for no faces and for a Default key.
            if (const auto step = PasswordSteps::WheelStep(wheel, position, c.d)) {
                position = step->position;
                codes += step->code;
            }
        }
        EXPECT_EQ(codes, c.codes) << c.name;
    }
}

TEST(PasswordSteps, SlidersGoBackAndForthAndHandlesCountRound) {
    // The slider turns round at its ends: with three stops it goes from 0 to 1, 2, 1, 0, 1, 2. A
    // single stop still sends its 0 on every click, while no stops give no step at all.
    const std::vector<std::pair<std::size_t, std::string>> sliders = {{3, "121012"}, {2, "101010"}, {1, "000000"}, {0, ""}};
    for (const auto& [stops, expected] : sliders) {
        std::string visited;
        int curNum = 0;
        int addNum = 1;
        for (int click = 0; click < 6; ++click) {
            // The direction has to be fed back together with the position. At a middle stop the
            // position alone doesn't tell which way to go on.
            if (const auto step = PasswordSteps::SliderStep(curNum, addNum, stops)) {
                curNum = step->position;
                addNum = step->direction;
                visited += step->code;
            }
        }
        EXPECT_EQ(visited, expected) << stops << " stops";
    }
    std::string counted;
    for (int inputNum = 0, click = 0; click < 4; ++click) {
        // The 2 is the last position and not the number of positions, so the handle has three:
        // from 0 it goes to 1, 2, 0 and 1. It starts over at the end and doesn't turn back as the
        // slider does.
        const PasswordSteps::Step step = PasswordSteps::FsmKeyStep(inputNum, 2);
        inputNum = step.position;
        counted += step.code;
    }
    EXPECT_EQ(counted, "1201");
}

TEST(PasswordSteps, PiecesReadBackAsPositionsOnlyWhenTheyAreNumbers) {
    EXPECT_EQ(PasswordSteps::PositionOf("7"), 7);
    EXPECT_EQ(PasswordSteps::PositionOf("12"), 12);
    EXPECT_EQ(PasswordSteps::PositionOf("Q"), 0);
    // The whole piece has to be a number. A leading digit isn't enough, so "3a" gives 0 and not 3,
    // the same result as for a letter or an empty piece.
    EXPECT_EQ(PasswordSteps::PositionOf("3a"), 0);
    EXPECT_EQ(PasswordSteps::PositionOf(""), 0);
}

}  // namespace
