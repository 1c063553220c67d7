/*
 * Runs the story fixture's dialogs on the real panel and checks what the player sees and which
 * events go out. Posting E_ShowDialog puts the first line up at once, so tests read the panel
 * without stepping; frames are needed for typing and for taps. A line goes from typing to
 * complete, and a tap either completes it or, once complete, brings the next line or ends the
 * dialog with E_DialogOver. Rows that cannot be shown leave the panel as it was. Expected log
 * messages are announced to the harness before the call that causes them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog/DialogManager.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Localization.h"
#include "framework/NBUIEvent.h"
#include "framework/QDebug.h"
#include "StoryFixture.h"
#include "support/framework/EventRecorder.h"

using Qiro::QConst;
using testing_support::EventRecorder;
using testing_support::Harness;
using namespace story_test;

namespace {

const engine::Sprite* Head(std::string_view name) { return engine::Resources::Load<engine::Sprite>(engine::Str("HeadImg/", name)); }

// Every line takes one tap if it has finished typing by then, and two if it has not.
struct TapCase {
    const char* name;
    float waitBeforeTap;  // seconds after each tap (and after the dialog starts)
    int tapsToClose;
};

class DialogTapTest : public ::testing::TestWithParam<TapCase> {};

TEST_P(DialogTapTest, ADialogOfThreeLinesClosesAfterItsTaps) {
    const TapCase& c = GetParam();
    Harness harness(StoryOptions());
    harness.Step();
    EventRecorder events;
    ShowDialog(1);
    std::vector<std::string> lines;
    for (int tap = 1; tap <= c.tapsToClose; ++tap) {
        SCOPED_TRACE(tap);
        harness.StepSeconds(c.waitBeforeTap);
        ASSERT_TRUE(IsShown());
        if (IsTyping()) {
            EXPECT_LT(Line().GetVisibleCharacters(), Line().GetCharacterCount()) << "still typing";
        }
        // Read before the tap, which may replace the text. With six taps each line is recorded
        // twice, so the checks below use just the first and last entries.
        lines.push_back(Line().GetText());
        TapDialog(harness);
        EXPECT_EQ(events.Count(QConst::E_DialogOver), tap == c.tapsToClose ? 1 : 0);
    }
    EXPECT_FALSE(IsShown());
    EXPECT_EQ(lines.front(), "ab cd");
    EXPECT_EQ(lines.back(), "gh");
    // Extra time after closing, to show that the end is not reported again.
    harness.StepSeconds(0.5f);
    EXPECT_EQ(events.Count(QConst::E_DialogOver), 1);
}

// The three lines are typed within 0.2 s, so waiting that long needs 3 taps; tapping without a
// wait needs 3 times 2, which is 6.
INSTANTIATE_TEST_SUITE_P(Cases, DialogTapTest,
                         ::testing::Values(TapCase{"EachLineTappedOnceTyped", 0.2f, 3},
                                           TapCase{"EachLineTappedWhileTypingAndWhenComplete", 0.0f, 6}),
                         CaseName<TapCase>);

TEST(DialogPanelTest, ATapWhileTypingShowsTheWholeLineAndTheNextTapTheNextLine) {
    Harness harness(StoryOptions());
    harness.Step();
    ShowDialog(1);
    harness.Step();
    ASSERT_TRUE(IsTyping());
    TapDialog(harness);
    EXPECT_TRUE(IsComplete());
    EXPECT_EQ(Line().GetText(), "ab cd");
    // A limit of -1 means that no characters are held back.
    EXPECT_EQ(Line().GetVisibleCharacters(), -1);
    harness.StepSeconds(0.5f);
    EXPECT_TRUE(IsComplete()) << "a complete line waits for the tap";
    TapDialog(harness);
    EXPECT_TRUE(IsTyping());
    EXPECT_EQ(Line().GetText(), "<color=#ff0000>ef</color>");
}

// The expected text is stored with each case so that a changed fixture fails there and not as a
// puzzling time.
struct RevealCase {
    const char* name;
    int dialog;
    const char* lineText;
    float seconds;
};

class RevealTimeTest : public ::testing::TestWithParam<RevealCase> {};

TEST_P(RevealTimeTest, ALineIsTypedOutOverItsReadingTime) {
    const RevealCase& c = GetParam();
    Harness harness(StoryOptions());
    harness.Step();
    ShowDialog(c.dialog);
    ASSERT_EQ(Line().GetText(), c.lineText);
    const double start = engine::Time::GetTime();
    int shown = 0;
    // The 1 s limit ends the loop if typing never finishes; the assertion after it then fails.
    while (IsTyping() && engine::Time::GetTime() - start < 1) {
        EXPECT_GE(Line().GetVisibleCharacters(), shown) << "the reveal only grows";
        shown = Line().GetVisibleCharacters();
        harness.Step();
    }
    ASSERT_TRUE(IsComplete());
    // The state changes on a frame, so the time may be off by one frame of 1/60 s: for 0.25 s
    // anything from about 0.233 to 0.267 passes.
    EXPECT_NEAR(engine::Time::GetTime() - start, c.seconds, 1.0 / 60 + 1e-4);
    EXPECT_EQ(Line().GetVisibleCharacters(), -1);
}

// Each counted character adds 0.05 s, and counting stops at the first ordinary space. "ab cd"
// counts 2 and takes 0.1 s, "Hello" counts 5 and takes 0.25 s, and " late" counts none.
INSTANTIATE_TEST_SUITE_P(Cases, RevealTimeTest,
                         ::testing::Values(RevealCase{"ASpaceStopsTheCount", 1, "ab cd", 0.1f},
                                           RevealCase{"TagsDoNotCount", 7, "<color=#ff0000>ef</color>", 0.1f},
                                           RevealCase{"NothingCountedRevealsAtOnce", 8, " late", 0.0f},
                                           RevealCase{"EveryCharacterCounts", 3, "Hello", 0.25f}),
                         CaseName<RevealCase>);

TEST(DialogPanelTest, AHalfTypedLineNeverShowsPartOfATag) {
    Harness harness(StoryOptions());
    harness.Step();
    ShowDialog(7);
    // The two letters take 0.1 s together, so 0.06 s falls after the first and before the second.
    harness.StepSeconds(0.06f);
    ASSERT_TRUE(IsTyping());
    EXPECT_EQ(Line().GetVisibleCharacters(), 1);
    EXPECT_EQ(Line().GetParsedText(), "ef") << "the markup is parsed, not shown";
    // The character limit hides letters without changing the layout, so words do not move or wrap
    // differently while a line is typed.
    const engine::TextLayout& layout = Line().GetLayout();
    ASSERT_EQ(layout.GetLineTexts(), (std::vector<std::string>{"ef"})) << "the layout is of the whole line";
}

TEST(DialogPanelTest, PortraitsAndNamesFollowEachLine) {
    Harness harness(StoryOptions());
    harness.Step();
    ShowDialog(1);
    struct Expected {
        const engine::Sprite* left;
        const engine::Sprite* right;
        const char* name;  // nullptr: hidden
    };
    // The three rows cover a portrait on the left, one on the right, and a line with neither
    // portrait nor name.
    const Expected lines[] = {{Head("Left"), nullptr, "Pip"}, {nullptr, Head("Right"), "Diary"}, {nullptr, nullptr, nullptr}};
    for (const Expected& line : lines) {
        SCOPED_TRACE(Line().GetText());
        EXPECT_EQ(Portrait(View().leftImg), line.left);
        EXPECT_EQ(Portrait(View().rightImg), line.right);
        EXPECT_EQ(Name().GetGameObject().IsActiveSelf(), line.name != nullptr);
        if (line.name) {
            EXPECT_EQ(Name().GetText(), line.name);
        }
        // The first tap completes the typing and the second moves on; after the third row this
        // closes the dialog.
        TapDialog(harness);
        TapDialog(harness);
    }
    // If the sprite were missing, the left portrait check above would compare null with null and
    // pass for the wrong reason.
    EXPECT_NE(Head("Left"), nullptr);
}

TEST(DialogPanelTest, APortraitThatIsMissingOrOnNoSideShowsNone) {
    Harness harness(StoryOptions());
    harness.Step();
    // Neither message stops the dialog: the lines appear as usual and just the portrait is left
    // out.
    harness.Logs().Expect("HeadIndex \"left\" is not a number");
    harness.Logs().Expect("nothing found at 'HeadImg/Nobody'");
    ShowDialog(5);
    EXPECT_EQ(Line().GetText(), "who?");
    EXPECT_EQ(Portrait(View().leftImg), nullptr);
    EXPECT_EQ(Portrait(View().rightImg), nullptr);
    TapDialog(harness);
    TapDialog(harness);
    EXPECT_EQ(Line().GetText(), "me");
    EXPECT_EQ(Portrait(View().leftImg), nullptr);
    EXPECT_EQ(Portrait(View().rightImg), nullptr);
}

TEST(DialogPanelTest, AMismatchedRowLogsAndShowsNothingAndTheDialogBeingReadStays) {
    Harness harness(StoryOptions());
    harness.Step();
    // The mismatch line counted below is a debug line, so debug output has to be on. The switch is
    // static and is turned off again at the end; an ASSERT added in between could return before
    // that.
    Qiro::QDebug::SetEnabled(true);
    ShowDialog(3);
    harness.Step();
    // Created after dialog 3 has opened, so the count of UIShow covers just the two refused
    // requests.
    EventRecorder events;
    // The number of lines, sides and heads must agree; here they are 2, 1 and 2.
    harness.Logs().Expect("dialog 2 has 2 lines in \"en\" but 1 in HeadIndex and 2 in HeadUrl");
    harness.Logs().Expect("there is no dialog 99");
    ShowDialog(2);
    EXPECT_EQ(harness.Logs().Count("对话配置参数的个数不匹配!  2"), 1);
    ShowDialog(99);
    EXPECT_EQ(events.Count(Nimbo::NBUIEvent::UIShow), 0);
    // The index takes the requested id even when the request is refused, while the current content
    // stays with dialog 3. It therefore does not tell which dialog is on screen.
    EXPECT_EQ(Qiro::DialogManager::Instance().dialogIndex(), 99);
    EXPECT_EQ(Qiro::DialogManager::Instance().GetCurrentContent()->content, "Hello");
    EXPECT_TRUE(IsTyping()) << "dialog 3 goes on";
    Qiro::QDebug::SetEnabled(false);
}

TEST(DialogPanelTest, NothingIsShownForAMismatchedFirstDialog) {
    Harness harness(StoryOptions());
    harness.Step();
    harness.Logs().Expect("dialog 2 has 2 lines");
    ShowDialog(2);
    harness.Step();
    EXPECT_EQ(Panel().GetView(), nullptr) << "the panel is not even loaded";
    // No earlier dialog is there to keep, so the content is null and its readers must allow for
    // that.
    EXPECT_EQ(Qiro::DialogManager::Instance().GetCurrentContent(), nullptr);
}

TEST(DialogPanelTest, AnEmptyLineEndsTheDialogThere) {
    Harness harness(StoryOptions());
    harness.Step();
    EventRecorder events;
    ShowDialog(4);
    EXPECT_EQ(Line().GetText(), "first");
    // Two taps finish "first". The empty line after it counts as the end and not as a blank page,
    // and the end is reported as usual.
    TapDialog(harness);
    TapDialog(harness);
    EXPECT_FALSE(IsShown());
    EXPECT_EQ(events.Count(QConst::E_DialogOver), 1);
}

TEST(DialogPanelTest, ANewDialogReplacesTheRunningOneWhichEndsUntold) {
    Harness harness(StoryOptions());
    harness.Step();
    EventRecorder events;
    ShowDialog(1);
    TapDialog(harness);
    TapDialog(harness);
    ASSERT_EQ(Line().GetText(), "<color=#ff0000>ef</color>");
    // Replaces dialog 1 at its second line. No E_DialogOver is posted for it, so a listener
    // waiting for dialog 1 would hear the end of dialog 3 instead.
    ShowDialog(3);
    EXPECT_TRUE(IsTyping());
    EXPECT_EQ(Line().GetText(), "Hello");
    EXPECT_EQ(events.Count(QConst::E_DialogOver), 0);
    TapDialog(harness);
    TapDialog(harness);
    EXPECT_FALSE(IsShown());
    EXPECT_EQ(events.Count(QConst::E_DialogOver), 1);
}

TEST(DialogPanelTest, ADialogStartedWhenTheLastOneEndsIsShown) {
    Harness harness(StoryOptions());
    harness.Step();
    // Serves both as the counter and, by its address, as the owner under which the handler is
    // registered. The handler refers to this local, so it must be removed before the test returns.
    int chained = 0;
    Nimbo::NBEventManager::SP().AddEvent(
        QConst::E_DialogOver,
        [&](const std::string&, const Nimbo::NBEventArgs&) {
            // Limited to the first end, or the end of dialog 3 would start dialog 3 again.
            if (chained++ == 0) ShowDialog(3);
        },
        &chained);
    ShowDialog(4);
    TapDialog(harness);
    // This tap ends dialog 4, and dialog 3 starts inside that event. Any closing step that ran
    // after the event would hide the new dialog.
    TapDialog(harness);
    EXPECT_EQ(chained, 1);
    EXPECT_TRUE(IsTyping());
    EXPECT_EQ(Line().GetText(), "Hello");
    Nimbo::NBEventManager::SP().RemoveAllEvent(&chained);
}

TEST(DialogPanelTest, TheExtraTextFollowsTheFirstLine) {
    Harness harness(StoryOptions());
    harness.Step();
    // The second argument is optional, and the ShowDialog helper leaves it out.
    Post(QConst::E_ShowDialog, {3, std::string(", Pip")});
    EXPECT_EQ(Line().GetText(), "Hello, Pip");
}

TEST(DialogPanelTest, LinesAreInThePlayersLanguageOrElseInEnglish) {
    Harness harness(StoryOptions());
    harness.Step();
    struct Case {
        const char* language;
        const char* line;
        const char* name;
    };
    // Dialog 6 has no "jp" text, so that case falls back to English. The dialog is shown anew
    // after each change of language, because its text is chosen for that showing.
    for (const Case& c : {Case{"zh-cn", "你好", "皮普"}, Case{"jp", "Hi", "Pip"}, Case{"en", "Hi", "Pip"}}) {
        SCOPED_TRACE(c.language);
        ASSERT_TRUE(engine::Localization::Current()->SetLanguage(c.language));
        ShowDialog(6);
        EXPECT_EQ(Line().GetText(), c.line);
        EXPECT_EQ(Name().GetText(), c.name);
    }
}

TEST(DialogIndentTest, OnlyTheFirstLineOfEachShowingIsIndentedOnce) {
    // Works on a copy because the indent is switched on in a config file that other tests share.
    // Declared before the harness, so the folder is still there while the harness runs.
    StoryCopy content;
    content.Write("LMConfig.json", R"({ "type": "LMConfig", "mBGMusic": "", "mIsDialogRetract": true })");
    Harness harness(StoryOptions(content.Path()));
    harness.Step();
    const std::string indent = QConst::O_DialogRetract;
    // The second showing would have a double indent if the first had written its indent back into
    // the stored line.
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        ShowDialog(1);
        EXPECT_EQ(Line().GetText(), indent + "ab cd");
        const double start = engine::Time::GetTime();
        while (IsTyping()) harness.Step();
        // Two indent characters and "ab" make 4 counted characters at 0.05 s each. Unlike an
        // ordinary space, an ideographic one does not stop the count.
        EXPECT_NEAR(engine::Time::GetTime() - start, 0.2, 1.0 / 60 + 1e-4) << "the two ideographic spaces count";
        EXPECT_EQ(Line().GetText(), indent + "ab cd") << "complete, still indented once";
        TapDialog(harness);
        EXPECT_EQ(Line().GetText(), "<color=#ff0000>ef</color>");
    }
}

}  // namespace
