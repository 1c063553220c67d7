/*
 * Drives paged scroll views and their row of dots with simulated touches and direct calls, then
 * checks the page, the content's position and the events. PageWorld owns the harness and counts
 * the events; the PageViewTest fixture inherits it, while tests that need several worlds build it
 * themselves. An animated turn moves the content over later frames, so tests call Settle before
 * they read where it rests. Positions are compared exactly where the view should have placed its
 * content on a page.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "input/NBEventTriggerListener.h"
#include "support/Harness.h"
#include "ui/NBPageIndicator.h"
#include "ui/NBPageView.h"
#include "ui/ScreenWidgetTypes.h"

using engine::Vector2;
using Nimbo::NBPageIndicator;
using Nimbo::NBPageView;
using testing_support::Harness;
using testing_support::HarnessOptions;

namespace {

HarnessOptions PageOptions() {
    HarnessOptions options;
    options.content = testing_support::FixtureContent("ui2-pages");
    options.install = [](engine::Engine&) { Nimbo::RegisterScreenWidgetTypes(); };
    return options;
}

// The fixture's two views (see tests/fixtures/ui2-pages/Scenes/PageView.json): Row pages
// 400 units to the left per page, Column 300 units up per page.
// NOTE: one runtime at a time: a test that needs several worlds makes them one after the other.
class PageWorld {
public:
    // Both views get the same two handlers. They are connected after the first step, so anything
    // raised while the views initialise stays out of the counts.
    PageWorld() {
        harness.Step();  // the views initialise themselves in their first late update
        for (NBPageView* view : {&Row(), &Column()}) {
            view->onPageChange.Connect([this] { ++pageChanges; }, this);
            view->onScrollOver.Connect([this] { ++scrollOvers; }, this);
        }
    }

    // Throws on a wrong path, because a reference cannot stand for a missing object. The component
    // itself is not checked, so the path must name an object that has an NBPageView.
    NBPageView& View(const char* path) {
        engine::GameObject* object = harness.Find(path);
        if (!object) throw std::runtime_error(std::string("no object ") + path);
        return *object->GetComponent<NBPageView>();
    }
    NBPageView& Row() { return View("Canvas/Row"); }
    NBPageView& Column() { return View("Canvas/Column"); }
    NBPageIndicator& Dots() { return *harness.Find("Canvas/Dots")->GetComponent<NBPageIndicator>(); }
    // A Row on page 2 reads (-800, 0) and a Column on page 2 reads (0, 600): later pages lie at
    // negative x or positive y.
    static Vector2 ContentPosition(NBPageView& view) { return view.GetContent()->GetAnchoredPosition(); }

    // Press at `from`, move toward `to` in equal steps of one frame, release there; the
    // release comes `frames` frames after the press.
    void Slide(Vector2 from, Vector2 to, int frames, int finger = 0) {
        harness.TouchDown(from, finger);
        harness.Step();
        // For 80 px in 9 frames this makes eight moves of 10 px, the last one landing on `to`.
        // With the step after the press that is 9 frames, or 0.15 s, before the release. A count
        // of 1 skips the loop, so the division by frames - 1 never meets zero.
        for (int i = 1; i < frames; ++i) {
            harness.TouchMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames - 1)), finger);
            harness.Step();
        }
        harness.TouchUp(to, finger);
        harness.Step();
    }
    // Frames until the view stops dragging and easing; false when it never does.
    bool Settle(NBPageView& view) {
        // The limit of 300 frames, 5 s at 60 frames a second, turns a view that never comes to
        // rest into a failed check instead of an endless loop. A view already at rest costs no
        // frame, so time does not move on.
        for (int i = 0; i < 300 && (view.IsSettling() || view.IsPageDragging()); ++i) harness.Step();
        return !view.IsSettling() && !view.IsPageDragging();
    }

    Harness harness{PageOptions()};
    // Counts the events of Row and Column together, so a test that expects an exact number should
    // turn only one of them.
    int pageChanges = 0;
    int scrollOvers = 0;
};

// GoogleTest builds a new fixture for each TEST_F, so every one starts with a fresh world and zero
// counts. Tests that make their own worlds use plain TEST under other suite names: this fixture
// would already hold a runtime, and one suite cannot mix TEST and TEST_F.
class PageViewTest : public ::testing::Test, public PageWorld {};

TEST_F(PageViewTest, InitClampsThePageAndShowsItAtOnce) {
    NBPageView& row = Row();
    // totalPage() is the index of the last page, not the number of pages: it is 3 here, while the
    // indicator shows four dots.
    EXPECT_EQ(row.totalPage(), 3);
    EXPECT_EQ(row.currentPage(), 0);
    struct Case {
        int asked, shown;
    };
    // Asking for 7 is cut to the last page, 3, and -2 to the first, 0. For page 3 the content must
    // stand at x = -1200 with no frame stepped in between.
    for (const Case c : {Case{7, 3}, Case{-2, 0}, Case{2, 2}}) {
        row.Init(c.asked);
        EXPECT_EQ(row.currentPage(), c.shown) << "Init(" << c.asked << ")";
        EXPECT_EQ(ContentPosition(row), Vector2(-400.0f * static_cast<float>(c.shown), 0)) << "Init(" << c.asked << ")";
        EXPECT_FALSE(row.IsSettling());
        EXPECT_EQ(Dots().GetHighlightedPage(), c.shown);
    }
    Column().Init(2);
    EXPECT_EQ(ContentPosition(Column()), Vector2(0, 600));
    EXPECT_EQ(pageChanges, 0);
    harness.Step(3);
    EXPECT_EQ(scrollOvers, 0) << "Init moves the content without easing";
}

// One gesture on a view from a start page, and the page it must end on.
struct DragCase {
    const char* what;
    bool column;
    int startPage;
    Vector2 from, to;
    int frames;  // press to release; 1/60 s each
    int endPage;
    // A row of the table that leaves this out runs at normal speed; only the case about real time
    // sets it, to 4.
    float timeScale = 1;
};

// Two rules decide the end page. A quick move of more than 50 px along the view's own axis turns
// the page: 80 px in 0.15 s does, the same in 0.3 s does not. Otherwise the distance is held
// against half the view: of Row's 400 units, 240 turn the page and 160 do not; of Column's 300,
// 180 do and 120 do not. Neither rule leads past the first or last page.
TEST(PageViewDragTest, DragsEndOnAWholePage) {
    const DragCase cases[] = {
        {"flick of 80 px to the left in 0.15 s", false, 0, {400, 700}, {320, 700}, 9, 1},
        {"the same 80 px taking 0.3 s", false, 0, {400, 700}, {320, 700}, 18, 0},
        {"flick of 80 px to the right", false, 1, {200, 700}, {280, 700}, 9, 0},
        {"quick move of exactly 50 px is no flick", false, 1, {300, 700}, {250, 700}, 6, 1},
        {"quick move of 60 px is a flick", false, 1, {300, 700}, {240, 700}, 6, 2},
        {"slow drag of 60% of the view to the left", false, 0, {420, 700}, {180, 700}, 40, 1},
        {"slow drag of 40% of the view to the left", false, 0, {420, 700}, {260, 700}, 40, 0},
        {"slow drag of 60% of the view to the right", false, 2, {120, 700}, {360, 700}, 40, 1},
        {"flick to the right on the first page", false, 0, {200, 700}, {280, 700}, 9, 0},
        {"flick to the left on the last page", false, 3, {400, 700}, {320, 700}, 9, 3},
        {"slow drag past the last page", false, 3, {420, 700}, {100, 700}, 40, 3},
        {"flick timed in real time, not game time", false, 0, {400, 700}, {320, 700}, 9, 1, 4},
        {"flick up on a column", true, 0, {270, 200}, {270, 280}, 9, 1},
        {"flick down on a column", true, 1, {270, 300}, {270, 220}, 9, 0},
        {"quick move of 40 px along the row and 80 across is no flick", false, 1, {300, 700}, {260, 620}, 6, 1},
        {"slow drag up by 60% of the view", true, 0, {270, 130}, {270, 310}, 40, 1},
        {"slow drag up by 40% of the view", true, 0, {270, 130}, {270, 250}, 40, 0},
        {"slow drag down by 60% of the view", true, 2, {270, 380}, {270, 200}, 40, 1},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.what);
        PageWorld world;
        NBPageView& view = c.column ? world.Column() : world.Row();
        view.Init(c.startPage);
        engine::Time::SetTimeScale(c.timeScale);
        world.Slide(c.from, c.to, c.frames);
        const bool settled = world.Settle(view);
        // The time scale is static and outlives the world. It is put back before the ASSERT, which
        // returns from the test on failure and would otherwise leave a scale of 4 to the tests
        // that follow.
        engine::Time::SetTimeScale(1);
        ASSERT_TRUE(settled);
        EXPECT_EQ(view.currentPage(), c.endPage);
        const float step = static_cast<float>(c.endPage);
        EXPECT_EQ(view.GetContent()->GetAnchoredPosition(), c.column ? Vector2(0, 300 * step) : Vector2(-400 * step, 0))
            << "the content rests exactly on its page";
        // A drag that falls back to its start page still eases there, so it ends one scroll
        // without changing the page.
        EXPECT_EQ(world.pageChanges, c.endPage != c.startPage ? 1 : 0);
        EXPECT_EQ(world.scrollOvers, 1) << "onScrollOver once, when the content arrives";
    }
}

TEST_F(PageViewTest, AFlickGoesTheWayOfItsWholeMoveNotOfItsLastFrame) {
    NBPageView& row = Row();
    row.Init(1);
    harness.TouchDown({400, 700});
    harness.Step();
    // Four moves of 25 px to the left and one of 30 px back leave 330 - 400 = -70 px. With the
    // step after the press that makes six frames, or 0.1 s. Judged by the last move alone, the
    // view would go to page 0 instead of 2.
    for (const float x : {375.0f, 350.0f, 325.0f, 300.0f, 330.0f}) {
        harness.TouchMove({x, 700});
        harness.Step();
    }
    harness.TouchUp({330, 700});
    harness.Step();
    ASSERT_TRUE(Settle(row));
    EXPECT_EQ(row.currentPage(), 2) << "70 px to the left in 0.1 s, though the last frame went right";
}

TEST_F(PageViewTest, HalfAPageIsHalfTheViewNotHalfItsViewport) {
    NBPageView& row = Row();
    engine::GameObject& viewportObject = engine::GameObject::Create("Viewport", &row.GetTransform());
    auto& viewport = viewportObject.AddComponent<engine::RectTransform>();
    // The viewport is 200 wide inside a view of 400. Measured against the viewport, the first drag
    // of 160 would pass the half and wrongly turn the page; only the second, of 240, may do so.
    viewport.SetSizeDelta({200, 300});
    row.SetViewportRef(&viewport);
    harness.Step();
    Slide({420, 700}, {260, 700}, 40);  // 160 px: 40% of the view, 80% of the viewport
    ASSERT_TRUE(Settle(row));
    EXPECT_EQ(row.currentPage(), 0);
    Slide({420, 700}, {180, 700}, 40);  // 240 px: 60% of the view
    ASSERT_TRUE(Settle(row));
    EXPECT_EQ(row.currentPage(), 1);
}

TEST_F(PageViewTest, ContentEasesTowardItsPageByTheDampEachFrame) {
    NBPageView& row = Row();
    // With a damp of 0.5 the remaining way halves each frame: 400 units become 200, then 100,
    // which puts the content at -200 and then at -300.
    row.pageDamp = 0.5f;
    row.NextPage();
    EXPECT_EQ(ContentPosition(row), Vector2(0, 0)) << "an animated turn starts in the next late update";
    harness.Step();
    EXPECT_EQ(ContentPosition(row), Vector2(-200, 0));
    harness.Step();
    EXPECT_EQ(ContentPosition(row), Vector2(-300, 0));
    ASSERT_TRUE(Settle(row));
    EXPECT_EQ(ContentPosition(row), Vector2(-400, 0));
    EXPECT_EQ(pageChanges, 1);
    EXPECT_EQ(scrollOvers, 1);
}

TEST_F(PageViewTest, TheSnapCoversTheDampEachFrameUntilWithinOneUnitAndOnlyThenReportsTheEnd) {
    NBPageView& row = Row();
    row.pageDamp = 0.3f;
    row.GotoPage(1, true);
    const Vector2 end(-400, 0);
    Vector2 expected(0, 0);
    int easingFrames = 0;
    // Repeats the easing beside the view: at a damp of 0.3 the content goes from 0 to -120, then
    // to -204. After 16 frames about 1.33 units remain and after 17 about 0.93, so the loop ends
    // there and the next frame must do the snap.
    while (std::abs(expected.x - end.x) > 1) {
        expected += (end - expected) * row.pageDamp;
        ++easingFrames;
        harness.Step();
        ASSERT_NEAR(ContentPosition(row).x, expected.x, 1e-3f) << "frame " << easingFrames;
        ASSERT_EQ(ContentPosition(row).y, 0);
        ASSERT_EQ(scrollOvers, 0) << "frame " << easingFrames << ": the content has not arrived";
    }
    EXPECT_EQ(easingFrames, 17) << "0.7^17 of 400 units is the first distance within one unit";
    // Rules out a view that snapped a frame early, as it would already stand at distance 0 here.
    EXPECT_GT(std::abs(ContentPosition(row).x - end.x), 0.5f) << "still short of the page: the snap comes next";
    harness.Step();
    EXPECT_EQ(ContentPosition(row), end) << "within one unit the content is placed on its page";
    EXPECT_EQ(scrollOvers, 1);
    EXPECT_FALSE(row.IsSettling());
    harness.Step(3);
    EXPECT_EQ(scrollOvers, 1) << "reported once";
}

TEST_F(PageViewTest, PageTurnsByCallFireOnlyWhenThePageChanges) {
    NBPageView& row = Row();
    EXPECT_FALSE(row.HasPrevPage());
    row.PrevPage();
    row.GotoPage(0, true);
    EXPECT_EQ(pageChanges, 0);

    // Without animation the page, the position and the event are all checked before any frame is
    // stepped, so a jump has to finish inside the call.
    row.GotoPage(2, false);
    EXPECT_EQ(row.currentPage(), 2);
    EXPECT_EQ(ContentPosition(row), Vector2(-800, 0)) << "without animation the content jumps";
    EXPECT_EQ(pageChanges, 1);
    harness.Step(5);
    EXPECT_EQ(scrollOvers, 0) << "a jump is no scroll";
    EXPECT_EQ(Dots().GetHighlightedPage(), 2);

    row.ShowPage(3);
    ASSERT_TRUE(Settle(row));
    EXPECT_EQ(pageChanges, 2);
    EXPECT_EQ(scrollOvers, 1);
    EXPECT_FALSE(row.HasNextPage());
    row.NextPage();
    harness.Step();
    EXPECT_EQ(pageChanges, 2);
    EXPECT_EQ(row.currentPage(), 3);

    // The message is announced before the call that logs it. Unlike Init, which cuts 7 down to 3,
    // GotoPage refuses a page out of range and stays where it is.
    harness.Logs().Expect("there is no page 9");
    row.GotoPage(9, true);
    EXPECT_EQ(row.currentPage(), 3);
    EXPECT_EQ(pageChanges, 2);
}

TEST_F(PageViewTest, TwoFingersDoNotMoveTheView) {
    harness.TouchDown({300, 650}, 1);
    harness.Step();
    // With one finger this slow drag covers 60% of the view and would turn the page. Finger 1 is
    // down before it starts and lifts only after it ends, so two fingers are on the screen
    // throughout.
    Slide({420, 700}, {180, 700}, 40);
    harness.TouchUp({300, 650}, 1);
    harness.Step(5);
    EXPECT_EQ(ContentPosition(Row()), Vector2(0, 0));
    EXPECT_EQ(Row().currentPage(), 0);
    EXPECT_EQ(pageChanges + scrollOvers, 0);
}

TEST(PageViewDragTest, LeavingTheViewEndsTheDragOnlyWhenDraggingOutsideIsOff) {
    for (const bool outside : {true, false}) {
        SCOPED_TRACE(outside ? "drag outside allowed" : "drag outside refused");
        PageWorld world;
        NBPageView& row = world.Row();
        row.dragEnableOutSide = outside;
        // 120 px to the left inside the view, out of it downwards, 120 px further left.
        const Vector2 path[] = {{420, 700}, {300, 700}, {300, 900}, {180, 900}};
        world.harness.TouchDown(path[0]);
        world.harness.Step();
        for (int leg = 1; leg < 4; ++leg) {
            for (int i = 1; i <= 10; ++i) {
                world.harness.TouchMove(path[leg - 1] + (path[leg] - path[leg - 1]) * (static_cast<float>(i) / 10.0f));
                world.harness.Step();
            }
        }
        // Read before the release, since from then on the view eases the content to a page and the
        // distance dragged is lost. The sign is turned because content dragged left has a negative
        // x.
        const float travel = -row.GetContent()->GetAnchoredPosition().x;
        world.harness.TouchUp(path[3]);
        world.harness.Step();
        if (outside) {
            EXPECT_GT(travel, 200) << "the content followed the finger outside the view";
            EXPECT_EQ(row.currentPage(), 1);
        } else {
            EXPECT_LT(travel, 120) << "the content stopped where the finger left the view";
            EXPECT_EQ(row.currentPage(), 0);
        }
    }
}

TEST_F(PageViewTest, LosingFocusEndsTheDragWhereItIs) {
    NBPageView& row = Row();
    harness.TouchDown({420, 700});
    harness.Step();
    // Thirty moves of 8 px bring the finger from x = 420 to 180.
    for (int i = 1; i <= 30; ++i) {
        harness.TouchMove({420 - 8.0f * static_cast<float>(i), 700});
        harness.Step();
    }
    ASSERT_TRUE(row.IsPageDragging());
    harness.Backend().Focus(false);
    harness.Step();
    EXPECT_FALSE(row.IsPageDragging());
    EXPECT_EQ(row.currentPage(), 1) << "240 of 400 units dragged: the page turned";
    harness.Backend().Focus(true);
    // The finger lifts only after the drag has already ended. This late release must not turn
    // another page, which the count of one page change confirms.
    harness.TouchUp({180, 700});
    ASSERT_TRUE(Settle(row));
    EXPECT_EQ(row.currentPage(), 1);
    EXPECT_EQ(pageChanges, 1);
}

TEST_F(PageViewTest, IndicatorHasOneDotPerPageInACentredRow) {
    NBPageIndicator& dots = Dots();
    EXPECT_EQ(dots.GetIPage(), static_cast<Nimbo::INBPage*>(&Row()));
    engine::Transform& row = dots.GetTransform();
    ASSERT_EQ(row.GetChildCount(), 4);
    // Centres are 20 + 10 = 30 apart. Four dots and three gaps span 110, so the first centre lies
    // at -55 + 10 = -45.
    const float expectedX[] = {-45, -15, 15, 45};  // 20 wide, 10 apart
    engine::Sprite* normal = dots.defaultState.Get();
    engine::Sprite* selected = dots.selectedState.Get();
    for (int i = 0; i < 4; ++i) {
        // The cast to a reference throws if a child is no RectTransform, so a wrong kind of dot
        // fails the test instead of being read as one.
        auto& dot = dynamic_cast<engine::RectTransform&>(*row.GetChild(i));
        EXPECT_EQ(dot.GetGameObject().GetName(), "PageItem");
        EXPECT_EQ(dot.GetLocalPosition(), engine::Vector3(expectedX[i], 0, 0));
        EXPECT_EQ(dot.GetSizeDelta(), Vector2(20, 16)) << "100 x the bounds of defaultState";
        EXPECT_EQ(dot.GetGameObject().GetComponent<engine::Image>()->GetSprite(), i == 0 ? selected : normal);
    }
    Row().GotoPage(2, false);
    EXPECT_EQ(row.GetChild(0)->GetGameObject().GetComponent<engine::Image>()->GetSprite(), normal);
    EXPECT_EQ(row.GetChild(2)->GetGameObject().GetComponent<engine::Image>()->GetSprite(), selected);

    // Three pages, dots 20 wide and 10 apart: x = -30, 0 and 30. A second Build for the
    // same count keeps the dots.
    engine::GameObject& other = engine::GameObject::Create("Other", &harness.Find("Canvas")->GetTransform());
    other.AddComponent<engine::RectTransform>();
    auto& three = other.AddComponent<NBPageIndicator>();
    // A Build that makes no dots must not be remembered as done: the later call asks for the same
    // count of 3 and has to create them.
    three.Build(3);
    EXPECT_EQ(other.GetTransform().GetChildCount(), 0) << "no dots without both sprites";
    three.defaultState = dots.defaultState;
    three.selectedState = dots.selectedState;
    three.space = 10;
    three.Build(3);
    ASSERT_EQ(other.GetTransform().GetChildCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(other.GetTransform().GetChild(i)->GetLocalPosition().x, -30.0f + 30.0f * static_cast<float>(i));
    three.Build(3);
    harness.Step();
    EXPECT_EQ(other.GetTransform().GetChildCount(), 3);
}

TEST_F(PageViewTest, InitAgainKeepsOneDotPerPageAndAnotherCountReplacesThem) {
    NBPageIndicator& dots = Dots();
    engine::GameObject* firstDot = dots.GetDot(0);
    // The pointer taken above proves that the dots are kept and not rebuilt to the same number.
    // Only the highlight moves, ending on dot 1 for the last Init.
    Row().Init(2);
    Row().Init(1);
    harness.Step();
    engine::Transform& row = dots.GetTransform();
    ASSERT_EQ(row.GetChildCount(), 4) << "one dot per page, however often the view initialises";
    EXPECT_EQ(dots.GetDot(0), firstDot);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(row.GetChild(i)->GetGameObject().GetComponent<engine::Image>()->GetSprite(),
                  i == 1 ? dots.selectedState.Get() : dots.defaultState.Get())
            << "dot " << i;
    }

    // The highlight has to survive the rebuild: the view is still on page 1, so the second of the
    // two new dots, at x = 15, must be the selected one.
    dots.Build(2);
    harness.Step();
    ASSERT_EQ(row.GetChildCount(), 2);
    EXPECT_EQ(row.GetChild(0)->GetLocalPosition().x, -15);
    EXPECT_EQ(row.GetChild(1)->GetLocalPosition().x, 15);
    EXPECT_EQ(row.GetChild(1)->GetGameObject().GetComponent<engine::Image>()->GetSprite(), dots.selectedState.Get());
    // x = 255 is 270 - 15, the centre of the new first dot.
    harness.Tap({255, 520});
    EXPECT_EQ(Row().currentPage(), 0) << "the new dots take taps";
}

TEST_F(PageViewTest, TappingADotShowsItsPageUnlessTwoFingersAreDown) {
    // Dot i is at x = 270 - 45 + 30 i, y = 520 on the screen.
    harness.Tap({285, 520});
    ASSERT_TRUE(Settle(Row()));
    EXPECT_EQ(Row().currentPage(), 2);
    EXPECT_EQ(ContentPosition(Row()), Vector2(-800, 0));
    EXPECT_EQ(Dots().GetHighlightedPage(), 2);
    EXPECT_EQ(pageChanges, 1);

    harness.TouchDown({270, 260}, 1);
    harness.Step();
    harness.Tap({225, 520});
    harness.TouchUp({270, 260}, 1);
    harness.Step();
    EXPECT_EQ(Row().currentPage(), 2) << "a dot tap with a second finger down is ignored";

    // The same tap as the refused one, now with no other finger down. It works, which shows that
    // the second finger and not the spot was the cause.
    harness.Tap({225, 520});
    EXPECT_EQ(Row().currentPage(), 0);
    EXPECT_EQ(pageChanges, 2);
}

TEST_F(PageViewTest, DotsOfAPassiveIndicatorTakeNoTaps) {
    engine::GameObject& other = engine::GameObject::Create("Passive", &harness.Find("Canvas")->GetTransform());
    other.AddComponent<engine::RectTransform>().SetAnchoredPosition({0, -440});  // at y = 40 on the screen
    auto& passive = other.AddComponent<NBPageIndicator>();
    passive.defaultState = Dots().defaultState;
    passive.selectedState = Dots().selectedState;
    passive.interactive = false;
    // Linked to Row, so that a tap which got through would turn its page and fail the test. The
    // missing listener on dot 2, checked at the end, shows why none does.
    passive.SetIPage(&Row());
    passive.Build(4);
    harness.Tap({285, 40});
    harness.Step(3);
    EXPECT_EQ(Row().currentPage(), 0);
    EXPECT_EQ(other.GetTransform().GetChild(2)->GetGameObject().GetComponent<Nimbo::NBEventTriggerListener>(), nullptr);
}

TEST(PageViewHandleTest, DestroyedIndicatorOrViewLeavesAnEmptyReference) {
    {
        PageWorld world;
        engine::Object::Destroy(world.harness.Find("Canvas/Dots"));
        // The references are read only after a step, which lets the destruction take effect.
        world.harness.Step();
        EXPECT_FALSE(world.Row().pageIndicator);
        world.Row().NextPage();
        ASSERT_TRUE(world.Settle(world.Row()));
        EXPECT_EQ(world.Row().currentPage(), 1);
    }
    PageWorld world;
    NBPageIndicator& dots = world.Dots();
    ASSERT_NE(dots.GetIPage(), nullptr);
    engine::Object::Destroy(world.harness.Find("Canvas/Row"));
    world.harness.Step();
    EXPECT_EQ(dots.GetIPage(), nullptr);
    // With no view left to follow, the indicator must still move its own highlight.
    dots.ShowPage(2);
    EXPECT_EQ(dots.GetHighlightedPage(), 2);
}

}  // namespace
