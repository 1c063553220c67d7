/*
 * Tests the panel that offers a video in return for help, the answer panel it can lead to, and the
 * skip of a mini-game. A test posts UIShow with the panel's id and then E_UpdateADCallBack with a
 * callback and a question type; a tap on Yes plays a video through the desktop SDK plugin, and a
 * completed one runs the callback and closes the panel. The saved flag IsLabelAnswer decides
 * whether an answer opens directly or costs a video, and reporting the step as done clears it.
 * Taps and videos are followed by harness steps before their results are read.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/QConst.h"
#include "hints/AnswerPanelCtrl.h"
#include "hints/HintsFixture.h"
#include "hints/TipADPanelCtrl.h"
#include "hints/TipType.h"
#include "sdk/SdkTestSupport.h"
#include "ui/NBButtonScale.h"

using Lumo::LMUIConfig;
using Qiro::AnswerPanelCtrl;
using Qiro::QConst;
using Qiro::TipADPanelCtrl;
using Qiro::TipType;
using namespace hints_test;

namespace {

TipADPanelCtrl& Tip() { return Controller<TipADPanelCtrl>(LMUIConfig::TipADPanel); }
AnswerPanelCtrl& Answer() { return Controller<AnswerPanelCtrl>(LMUIConfig::AnswerPanel); }
// The controller's own flag is not enough: the view must exist and be active up to its root. The
// order matters, as the view is dereferenced only after it was found to be there.
bool TipShown() { return Tip().IsShow() && Tip().View() && Tip().View()->GetGameObject().IsActiveInHierarchy(); }
bool AnswerShown() { return Answer().IsShow() && Answer().View() && Answer().View()->GetGameObject().IsActiveInHierarchy(); }
// Reads the view without checking it, so the panel must have been shown before.
std::string Question() { return Tip().View()->desTxt.Get()->GetText(); }

// What the HUD's tip button and the menu's answer button do: with the answer unlocked the
// answer panel at once, otherwise the video-tip panel, whose reward unlocks the answer.
void AskForTheAnswer() {
    if (Save().IsLabelAnswer()) {
        ShowUI(LMUIConfig::AnswerPanel);
        return;
    }
    ShowUI(LMUIConfig::TipADPanel);
    // Posted after the panel is shown, as in the other tests here. The callback captures nothing,
    // so it can run long after this function has returned; it opens the answer and unlocks it in
    // the same call.
    Post(QConst::E_UpdateADCallBack, {Nimbo::NBEventCallback([] {
             ShowUI(LMUIConfig::AnswerPanel);
             Save().SetIsLabelAnswer(true);
         }),
                                      TipType::AD2Answer});
}

::testing::AssertionResult Tapped(testing_support::Harness& h, std::string_view target) {
    const engine::drive::Outcome outcome = h.Drive().Tap(target);
    if (outcome) return ::testing::AssertionSuccess();
    // Carries the reason for a missed tap into the test's output, where a plain bool would only
    // report false.
    return ::testing::AssertionFailure() << outcome.Message();
}

// Taps yes and plays the video through the desktop stand-in to its close.
void WatchTheVideo(testing_support::Harness& h, engine::VideoOutcome outcome) {
    // Set before the tap, because it applies to the next video and the tap starts that video.
    Sdk().SetNextVideoOutcome(outcome);
    // A failed ASSERT leaves only this helper, so the calling test goes on to its own checks.
    ASSERT_TRUE(Tapped(h, "NBUICanvas/TipADPanel/Yes"));
    h.Step(3);
    ASSERT_NE(Sdk().GetFullScreen(), nullptr) << "the video plays";
    sdk_testing::WatchToTheEnd(h);
    sdk_testing::TapClose(h);
    h.Step(2);
}

// The two texts are the questions expected for AD2Answer and AD2SkipGame in the given system
// language.
struct QuestionCase {
    engine::SystemLanguage language;
    const char* answer;
    const char* skip;
};

class TipQuestionTest : public ::testing::TestWithParam<QuestionCase> {};

TEST_P(TipQuestionTest, TheQuestionFollowsTheTypeInTheSystemLanguage) {
    const QuestionCase& c = GetParam();
    auto h = Boot("Hub", {}, c.language);
    ShowUI(LMUIConfig::TipADPanel);
    // A null callback is enough, since this test reads only the question and plays no video.
    Post(QConst::E_UpdateADCallBack, {nullptr, TipType::AD2Answer});
    h->Step();
    ASSERT_TRUE(TipShown());
    EXPECT_EQ(Question(), c.answer);
    // No step runs before the check, so the text has to change while the event is being handled.
    Post(QConst::E_UpdateADCallBack, {nullptr, TipType::AD2SkipGame});
    EXPECT_EQ(Question(), c.skip);
    // Comes after the skip question on purpose: that text is still there, so it can be seen that 7
    // leaves it alone.
    Post(QConst::E_UpdateADCallBack, {nullptr, 7});
    EXPECT_EQ(Question(), c.skip) << "a value that is no TipType leaves the question";
}

// Chinese and ChineseSimplified expect the same simplified text, ChineseTraditional has its own.
// Korean expects the English sentences, which covers a language without a translation.
INSTANTIATE_TEST_SUITE_P(
    Languages, TipQuestionTest,
    ::testing::Values(QuestionCase{engine::SystemLanguage::ChineseSimplified, "是否观看视频获取提示", "是否观看视频跳过小游戏"},
                      QuestionCase{engine::SystemLanguage::Chinese, "是否观看视频获取提示", "是否观看视频跳过小游戏"},
                      QuestionCase{engine::SystemLanguage::ChineseTraditional, "是否觀看視頻獲取提示", "是否觀看視頻跳過小遊戲"},
                      QuestionCase{engine::SystemLanguage::Japanese, "動画を見てヒントが得ますか", "動画を見てゲームをスキップしますか"},
                      QuestionCase{engine::SystemLanguage::Korean, "Whether to watch the video for tips",
                                   "Whether or not to watch the video skip the mini-game"},
                      QuestionCase{engine::SystemLanguage::English, "Whether to watch the video for tips",
                                   "Whether or not to watch the video skip the mini-game"}));

struct RewardCase {
    // Becomes the suffix of the generated test's name, so it must be unique and consist of
    // letters, digits or underscores.
    const char* name;
    engine::VideoOutcome outcome;
    // How often the callback has run after the first video; panelStays tells whether the panel is
    // still open for another try.
    int calls;
    bool panelStays;
};

class TipRewardTest : public ::testing::TestWithParam<RewardCase> {};

TEST_P(TipRewardTest, OnlyARewardRunsTheCallbackAndClosesThePanel) {
    const RewardCase& c = GetParam();
    auto h = Boot("Hub");
    int calls = 0;
    ShowUI(LMUIConfig::TipADPanel);
    Post(QConst::E_UpdateADCallBack, {Nimbo::NBEventCallback([&calls] { ++calls; }), TipType::AD2Answer});
    h->Step();
    WatchTheVideo(*h, c.outcome);
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(TipShown(), c.panelStays);
    // A completed video ends the test with one call. In the other cases the count is still 0, and
    // the second video plays without the callback being posted again, so it must have survived the
    // failed try to bring the total to 1.
    if (!c.panelStays) return;
    // The player tries again and this time earns the reward.
    WatchTheVideo(*h, engine::VideoOutcome::Complete);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(TipShown());
}

INSTANTIATE_TEST_SUITE_P(Outcomes, TipRewardTest,
                         ::testing::Values(RewardCase{"complete", engine::VideoOutcome::Complete, 1, false},
                                           RewardCase{"other", engine::VideoOutcome::Other, 0, true},
                                           RewardCase{"none", engine::VideoOutcome::None, 0, true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(TipPanelTest, NoAndCloseCloseThePanelWithoutAVideo) {
    auto h = Boot("Hub");
    for (const char* button : {"NBUICanvas/TipADPanel/No", "NBUICanvas/TipADPanel/Close"}) {
        SCOPED_TRACE(button);
        // Shown anew in each round, because the button of the round before has closed it.
        ShowUI(LMUIConfig::TipADPanel);
        h->Step();
        ASSERT_TRUE(TipShown());
        ASSERT_TRUE(Tapped(*h, button));
        h->Step(2);
        EXPECT_FALSE(TipShown());
        EXPECT_EQ(Sdk().GetFullScreen(), nullptr);
    }
}

TEST(TipPanelTest, ACallbackOfNoneKeepsThePreviousOne) {
    auto h = Boot("Hub");
    int first = 0;
    ShowUI(LMUIConfig::TipADPanel);
    Post(QConst::E_UpdateADCallBack, {Nimbo::NBEventCallback([&first] { ++first; }), TipType::AD2Answer});
    // This post changes the type but brings no callback. The count of 1 at the end shows that the
    // function of the first post still ran.
    Post(QConst::E_UpdateADCallBack, {nullptr, TipType::AD2SkipGame});
    h->Step();
    WatchTheVideo(*h, engine::VideoOutcome::Complete);
    EXPECT_EQ(first, 1);
}

// The answer flow: a video unlocks the current step's answer, which then opens at once;
// once that step is reported the next one costs a video again.
TEST(AnswerFlowTest, AnUnlockedAnswerOpensAtOnceUntilItsStepIsDone) {
    auto h = Boot("Hub");
    AskForTheAnswer();
    h->Step();
    EXPECT_TRUE(TipShown());
    EXPECT_FALSE(AnswerShown());
    WatchTheVideo(*h, engine::VideoOutcome::Complete);
    EXPECT_FALSE(TipShown());
    ASSERT_TRUE(AnswerShown());
    EXPECT_TRUE(Save().IsLabelAnswer());
    EXPECT_EQ(Answer().View()->TipText.Get()->GetText(), "Step one.");

    // Hidden first, so that the panel seen below comes from the new request and was not left over
    // from the video.
    Post(Nimbo::NBUIEvent::UIHide, {LMUIConfig::AnswerPanel});
    AskForTheAnswer();
    h->Step();
    EXPECT_FALSE(TipShown()) << "no video for an unlocked answer";
    EXPECT_TRUE(AnswerShown());

    Post(Nimbo::NBUIEvent::UIHide, {LMUIConfig::AnswerPanel});
    // Reports step 1 as done. The flag is already cleared when the post returns, and the answer
    // shown next is that of step 2.
    Post(QConst::E_PushAnswer, {1});
    EXPECT_FALSE(Save().IsLabelAnswer());
    AskForTheAnswer();
    h->Step();
    EXPECT_TRUE(TipShown()) << "the next step asks for a video again";
    EXPECT_FALSE(AnswerShown());
    WatchTheVideo(*h, engine::VideoOutcome::Complete);
    EXPECT_EQ(Answer().View()->TipText.Get()->GetText(), "Step two.") << "the panel shows the new step";
}

// Shows the answer of `node` (the steps before it reported) and returns the panel.
AnswerPanelCtrl& ShowAnswerOf(testing_support::Harness& h, int node) {
    // For node 3 this reports 1 and then 2; for node 1 it reports nothing.
    for (int done = 1; done < node; ++done) Post(QConst::E_PushAnswer, {done});
    ShowUI(LMUIConfig::AnswerPanel);
    // Longer than the 0.3 s zoom, so the frame has its full size before a test taps its buttons.
    h.StepSeconds(0.5f);
    return Answer();
}

bool ButtonShown(const engine::Ref<Nimbo::NBButtonScale>& button) { return button.Get()->GetGameObject().IsActiveSelf(); }

TEST(AnswerPanelTest, ThreePagesTurnWithOnlyTheButtonsThatLeadSomewhere) {
    auto h = Boot("Hub");
    AnswerPanelCtrl& panel = ShowAnswerOf(*h, 2);
    const Qiro::AnswerPanel& view = *panel.View();
    // Asserted because the loop below expects exactly these three pages.
    ASSERT_EQ(panel.PageCount(), 3u);
    struct Page {
        const char* text;
        bool prev, next;
    };
    const Page pages[] = {{"Step two.", false, true}, {"Step two, then.", true, true}, {"Step two, last.", true, false}};
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(panel.Page(), page);
        EXPECT_EQ(view.TipText.Get()->GetText(), pages[page].text);
        EXPECT_NE(view.TipImg.Get()->GetSprite(), nullptr);
        EXPECT_EQ(ButtonShown(view.PreBtn), pages[page].prev);
        EXPECT_EQ(ButtonShown(view.NextBtn), pages[page].next);
        // On the last page Next is hidden and a tap on it would fail, so only pages 0 and 1 are
        // turned.
        if (page < 2) {
            ASSERT_TRUE(Tapped(*h, "NBUICanvas/AnswerPanel/Box/Next"));
        }
        h->Step(2);
    }
    // Called directly, as there is no visible button left to tap.
    panel.NextPage();
    EXPECT_EQ(panel.Page(), 2) << "turning past the last page stays on it";
    ASSERT_TRUE(Tapped(*h, "NBUICanvas/AnswerPanel/Box/Prev"));
    h->Step(2);
    EXPECT_EQ(view.TipText.Get()->GetText(), "Step two, then.");

    // Hidden on page 1, after the tap on Prev, so a page kept from the last show would give 1 and
    // not 0.
    Post(Nimbo::NBUIEvent::UIHide, {LMUIConfig::AnswerPanel});
    ShowUI(LMUIConfig::AnswerPanel);
    h->Step();
    EXPECT_EQ(panel.Page(), 0) << "every show opens on the first page";
}

TEST(AnswerPanelTest, ASinglePageHasNoButtonsAndFallsBackToEnglish) {
    auto h = Boot("Hub", {}, engine::SystemLanguage::ChineseSimplified);
    AnswerPanelCtrl& panel = ShowAnswerOf(*h, 1);
    const Qiro::AnswerPanel& view = *panel.View();
    EXPECT_EQ(view.TipText.Get()->GetText(), "第一步。");
    EXPECT_FALSE(ButtonShown(view.PreBtn));
    EXPECT_FALSE(ButtonShown(view.NextBtn));
    Post(Nimbo::NBUIEvent::UIHide, {LMUIConfig::AnswerPanel});
    // The view taken from the first show is read again below, so hiding and showing must keep the
    // same view object.
    ShowAnswerOf(*h, 3);
    EXPECT_EQ(view.TipText.Get()->GetText(), "Step three.") << "a page without Chinese shows its English";
}

TEST(AnswerPanelTest, TheFrameZoomsInWithAnOvershootIn0_3Seconds) {
    auto h = Boot("Hub");
    ShowUI(LMUIConfig::AnswerPanel);
    const engine::Transform& box = *Answer().View()->Box.Get();
    // Read before any step: the scale has to be 0 as soon as the panel is shown, or the full-sized
    // frame would flash up first.
    EXPECT_FLOAT_EQ(box.GetLocalScale().x, 0.0f);
    float largest = 0;
    // Eighteen frames at 60 a second are the 0.3 s of the zoom. The maximum is tracked because the
    // scale passes 1 and comes back, so the end value alone would not show the overshoot.
    for (int frame = 0; frame < 18; ++frame) {
        h->Step();
        largest = std::max(largest, box.GetLocalScale().x);
    }
    EXPECT_GT(largest, 1.02f) << "out-back overshoots";
    h->Step(2);
    EXPECT_FLOAT_EQ(box.GetLocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(box.GetLocalScale().y, 1.0f);

    // Shown again halfway through a zoom, it zooms from nothing once more, on the same time.
    Post(Nimbo::NBUIEvent::UIHide, {LMUIConfig::AnswerPanel});
    ShowUI(LMUIConfig::AnswerPanel);
    // Nine frames are 0.15 s, half of the zoom.
    h->Step(9);
    const float halfway = box.GetLocalScale().x;
    EXPECT_GT(halfway, 0.5f);
    Post(Nimbo::NBUIEvent::UIHide, {LMUIConfig::AnswerPanel});
    ShowUI(LMUIConfig::AnswerPanel);
    EXPECT_FLOAT_EQ(box.GetLocalScale().x, 0.0f);
    // The same nine frames from 0 must give the same scale; a zoom left over from the interrupted
    // show would alter it. With the 11 frames that follow it is 20 in all, as many as in the first
    // run.
    h->Step(9);
    EXPECT_NEAR(box.GetLocalScale().x, halfway, 1e-4f);
    h->Step(11);
    EXPECT_FLOAT_EQ(box.GetLocalScale().x, 1.0f);
}

// A skip after an answer: the panel asks the skip question, and the video wins the
// mini-game instead of unlocking an answer.
TEST(SkipGameTest, ASkipAfterAnAnswerAsksToSkipAndWinsTheMiniGame) {
    auto h = Boot("Puzzle");
    // Runs the answer flow first, so that the panel already holds a callback that opens the
    // answer. The skip must replace it, or the second video would unlock an answer again.
    AskForTheAnswer();
    h->Step();
    WatchTheVideo(*h, engine::VideoOutcome::Complete);
    ASSERT_TRUE(Save().IsLabelAnswer());
    // Cleared by hand so that the check at the end can tell whether the second video set it again.
    Save().SetIsLabelAnswer(false);
    Post(Nimbo::NBUIEvent::UIHide, {LMUIConfig::AnswerPanel});
    h->Step();

    ASSERT_TRUE(Tapped(*h, "Skip"));
    h->Step();
    ASSERT_TRUE(TipShown());
    EXPECT_EQ(Question(), "Whether or not to watch the video skip the mini-game");
    // Asking alone changes nothing: the mini-game is still being played until the video has been
    // completed.
    EXPECT_EQ(StateOf(*h, "Jigsaw"), "Playing");
    WatchTheVideo(*h, engine::VideoOutcome::Complete);
    EXPECT_EQ(StateOf(*h, "Jigsaw"), "S_Win");
    EXPECT_FALSE(AnswerShown()) << "the reward was the skip, not an answer";
    EXPECT_FALSE(Save().IsLabelAnswer());
    EXPECT_FALSE(TipShown());
}

}  // namespace
