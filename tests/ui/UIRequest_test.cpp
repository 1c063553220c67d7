/*
 * Drives the UI panels through requests on the event bus and checks how controllers, views and the
 * shared canvas respond. A test starts a harness, which installs the system, and then usually
 * registers recording controllers by id and posts requests to them. Requests are handled inside
 * the post itself, so notifications and follow-up events can be checked right after it, while the
 * end of destroyed objects and the drawing need a step of the harness. The manager, the director
 * and the bus are reached through SP(), so the harness has to exist before they are used.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "EscapeSystem.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "framework/LMUIConfig.h"
#include "framework/NBDirector.h"
#include "framework/NBUIEvent.h"
#include "support/framework/EventRecorder.h"
#include "ui/NBUICanvas.h"
#include "ui/NBUIPanels.h"
#include "UiTestSupport.h"

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using Nimbo::NBDirector;
using Nimbo::NBUIEvent;
using Nimbo::NBUIMananger;
using testing_support::EventRecorder;
using testing_support::Harness;
using namespace ui_testing;

namespace {

// The cast gives null both when the director has no canvas and when its canvas is of another type,
// so the one check covers both.
Nimbo::NBUICanvas& UICanvas() {
    auto* canvas = dynamic_cast<Nimbo::NBUICanvas*>(NBDirector::SP()->NBUICanvas());
    EXPECT_NE(canvas, nullptr) << "the director has no UI canvas";
    return *canvas;
}

// Looks at direct children only and includes inactive ones, so a hidden copy of a panel is counted
// too.
int CountNamed(const engine::Transform& parent, std::string_view name) {
    int count = 0;
    for (int i = 0; i < parent.GetChildCount(); ++i) count += parent.GetChild(i)->GetGameObject().GetName() == name ? 1 : 0;
    return count;
}

// Follows one request from an unloaded panel to a visible view, then checks that the view outlives
// its scene.
TEST(UIRequestTest, ShowOfAnUnloadedPanelLoadsItCallsCreatedPostsTheSecondShowAndShows) {
    Harness h(UiOptions());
    RecordingCtrl& ctrl = RegisterPanel(101, "PanelA", 0);
    EventRecorder events;
    Post(NBUIEvent::UIShow, 101);

    // The first name is the test's own request, the second is the repeat posted once the view is
    // loaded, and the third hands the view to the canvas. Despite two show events, showed() runs
    // once.
    EXPECT_EQ(events.Names(), (Lines{"NBUIShow", "NBUIShow", "NBUIAddCanvas"}));
    EXPECT_EQ(ctrl.calls, (Lines{"created", "showed"}));
    TestPanelView* view = ctrl.View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Ctrl(), &ctrl);
    EXPECT_EQ(view->UIID(), 101);
    EXPECT_EQ(view->GetTransform().GetParent(), &UICanvas().GetTransform());
    EXPECT_TRUE(view->GetGameObject().IsActiveInHierarchy());
    EXPECT_TRUE(ctrl.IsShow());
    EXPECT_TRUE(ctrl.IsLogicShow());
    // The panel survives a scene load: it lives on the persistent canvas.
    ASSERT_TRUE(NBDirector::SP()->LoadScene("Widgets"));
    // The steps let the scene change finish, so that an unchanged view pointer afterwards means
    // the same view was kept and not loaded anew.
    h.Step(2);
    EXPECT_EQ(ctrl.View(), view);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().GetName(), "Widgets");
}

TEST(UIRequestTest, ShowingTwiceLoadsOnceAndShowsOncePerRequest) {
    Harness h(UiOptions());
    RecordingCtrl& ctrl = RegisterPanel(101, "PanelA", 0);
    Post(NBUIEvent::UIShow, 101);
    // Recording starts after the first show, so the list below holds only what the second request
    // causes.
    EventRecorder events;
    Post(NBUIEvent::UIShow, 101);

    EXPECT_EQ(ctrl.calls, (Lines{"created", "showed", "showed"}));
    EXPECT_EQ(events.Names(), (Lines{"NBUIShow"})) << "a shown view is not handed to the canvas again";
    // Two checks for one view: the canvas has one child of that name, and its own list of views
    // has one entry.
    EXPECT_EQ(CountNamed(UICanvas().GetTransform(), "PanelA(Clone)"), 1);
    EXPECT_EQ(UICanvas().Views().size(), 1u);
}

TEST(UIRequestTest, DestroyThenShowLoadsAFreshViewAndCallsCreatedAgain) {
    Harness h(UiOptions());
    RecordingCtrl& ctrl = RegisterPanel(101, "PanelA", 0);
    Post(NBUIEvent::UIShow, 101);
    // A Ref is kept instead of a raw pointer because it turns empty when the object ends, which
    // the test checks after the step.
    const engine::Ref<TestPanelView> first = ctrl.View();
    ASSERT_TRUE(first);

    EventRecorder events;
    Post(NBUIEvent::UIDestory, 101);
    EXPECT_EQ(events.Names(), (Lines{"NBUIDestory", "UIRemoveCanvas"}));
    EXPECT_EQ(ctrl.calls, (Lines{"created", "showed", "destoryed"}));
    // The controller still reaches its view while destoryed() runs; the link is cut only
    // afterwards, as the next checks show.
    EXPECT_EQ(ctrl.viewSeenByDestoryed, "PanelA(Clone)");
    EXPECT_FALSE(ctrl.IsUILoaded());
    EXPECT_FALSE(ctrl.IsShow());
    EXPECT_TRUE(UICanvas().Views().empty());
    // The view object still exists here, since it ends with the frame, but it has already been
    // detached from its controller.
    EXPECT_EQ(first->Ctrl(), nullptr);
    h.Step();
    EXPECT_FALSE(first) << "the destroyed view's handle is empty once the frame ends";

    Post(NBUIEvent::UIShow, 101);
    EXPECT_EQ(ctrl.calls, (Lines{"created", "showed", "destoryed", "created", "showed"}));
    ASSERT_NE(ctrl.View(), nullptr);
    EXPECT_EQ(UICanvas().Views().size(), 1u);
}

// No step separates the destroy from the second show, so the old object is still waiting for its
// end when the new view is made.
TEST(UIRequestTest, DestroyAndShowInOneFrameLeaveOneLiveView) {
    Harness h(UiOptions());
    RecordingCtrl& ctrl = RegisterPanel(101, "PanelA", 0);
    Post(NBUIEvent::UIShow, 101);
    const engine::Ref<TestPanelView> first = ctrl.View();
    Post(NBUIEvent::UIDestory, 101);
    Post(NBUIEvent::UIShow, 101);
    const engine::Ref<TestPanelView> second = ctrl.View();
    ASSERT_TRUE(second);
    // Both handles are still live at this point, so the comparison really tells two objects apart.
    EXPECT_NE(first, second);
    h.Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(ctrl.View(), second.Get()) << "the old view's end does not unload the new one";
    EXPECT_EQ(CountNamed(UICanvas().GetTransform(), "PanelA(Clone)"), 1);
}

// Sets three controllers in three states: 101 is never loaded, 102 is loaded but not shown, and
// 103 is shown.
TEST(UIRequestTest, HideOnlyActsOnAShownPanelAndShowingAgainOnlyReactivates) {
    Harness h(UiOptions());
    RecordingCtrl& never = RegisterPanel(101, "PanelA", 0);
    RecordingCtrl& created = RegisterPanel(102, "PanelB", 0);
    // Uses the same template as 101 under another id, which is allowed because controllers are
    // told apart by id and not by template.
    RecordingCtrl& shown = RegisterPanel(103, "PanelA", 0);

    Post(NBUIEvent::UIHide, 101);
    EXPECT_TRUE(never.calls.empty()) << "a panel never shown is not hidden";

    // UICreate loads the view without showing it, so created() runs and showed() does not.
    Post(NBUIEvent::UICreate, 102);
    Post(NBUIEvent::UIHide, 102);
    EXPECT_EQ(created.calls, (Lines{"created"})) << "a loaded panel that was never shown is not hidden";
    ASSERT_NE(created.View(), nullptr);
    EXPECT_EQ(created.View()->GetTransform().GetParent(), nullptr) << "made but never handed to the canvas";

    Post(NBUIEvent::UIShow, 103);
    Post(NBUIEvent::UIShow, 102);
    // Both views are on the canvas with order 0, so handing 103 over again on the next show could
    // change this index.
    const int sibling = shown.View()->GetTransform().GetSiblingIndex();
    Post(NBUIEvent::UIHide, 103);
    EXPECT_EQ(shown.calls, (Lines{"created", "showed", "hided"}));
    // RecordingCtrl notes the active state inside hided(), since after the post the view is
    // already inactive and the order could no longer be seen.
    EXPECT_TRUE(shown.viewActiveInHided) << "hided() runs before the view's Hide()";
    EXPECT_FALSE(shown.IsShow());
    EXPECT_FALSE(shown.View()->GetGameObject().IsActiveSelf());

    EventRecorder events;
    Post(NBUIEvent::UIShow, 103);
    EXPECT_EQ(events.Names(), (Lines{"NBUIShow"})) << "neither re-parented nor re-sorted";
    EXPECT_TRUE(shown.View()->GetGameObject().IsActiveSelf());
    EXPECT_EQ(shown.View()->GetTransform().GetSiblingIndex(), sibling);
    EXPECT_EQ(shown.calls.back(), "showed");
}

TEST(UIRequestTest, CloseButtonsAskForTheHide) {
    Harness h(UiOptions());
    RecordingCtrl& ctrl = RegisterPanel(101, "PanelA", 0);
    Post(NBUIEvent::UIShow, 101);
    EventRecorder events;
    // The view only posts the hide request, and the controller is hidden by handling it, the same
    // path as a hide posted by hand.
    ctrl.View()->CloseView();
    EXPECT_EQ(events.Names(), (Lines{"NBUIHide"}));
    EXPECT_FALSE(ctrl.IsShow());
    Post(NBUIEvent::UIShow, 101);
    // The second way to close, from the controller's side; it must add exactly one more hided to
    // the list.
    ctrl.clickCloseUI();
    EXPECT_EQ(ctrl.calls, (Lines{"created", "showed", "hided", "showed", "hided"}));
}

// Each pass builds a new harness, so the canvas starts empty and only the order of the two
// requests differs.
TEST(UIRequestTest, TheHigherOrderViewIsTheLaterSiblingAndIsDrawnAfterWhicheverIsShownFirst) {
    for (const bool highFirst : {true, false}) {
        SCOPED_TRACE(highFirst ? "order 10 shown first" : "order 0 shown first");
        Harness h(UiOptions());
        RecordingCtrl& high = RegisterPanel(110, "PanelA", 10);
        RecordingCtrl& low = RegisterPanel(100, "PanelB", 0);
        Post(NBUIEvent::UIShow, highFirst ? 110 : 100);
        Post(NBUIEvent::UIShow, highFirst ? 100 : 110);
        ASSERT_NE(high.View(), nullptr);
        ASSERT_NE(low.View(), nullptr);
        // Order 0 gets index 0 and order 10 gets index 1 in both passes, so the siblings follow
        // the order value and not the time of showing.
        EXPECT_EQ(low.View()->GetTransform().GetSiblingIndex(), 0);
        EXPECT_EQ(high.View()->GetTransform().GetSiblingIndex(), 1);
        ASSERT_EQ(UICanvas().Views().size(), 2u);
        EXPECT_EQ(UICanvas().Views()[0].Get(), low.View());

        // The draw list is read only after a step, because it is filled when a frame is drawn.
        h.Step();
        const engine::DrawList& drawn = DrawListOf(h);
        const int lowAt = drawn.IndexOfSource(low.View()->GetGameObject().GetInstanceID());
        const int highAt = drawn.IndexOfSource(high.View()->GetGameObject().GetInstanceID());
        // Both views must really be in the list: with lowAt at -1 the last comparison would hold
        // for any drawn view of order 10.
        ASSERT_GE(lowAt, 0);
        ASSERT_GE(highAt, 0);
        EXPECT_GT(highAt, lowAt) << "order 10 is drawn over order 0";
    }
}

// Covers a view that is already part of a scene: the controller takes it over instead of loading a
// template, and loses it when that scene goes.
TEST(UIRequestTest, LinkedPanelIsAdoptedAsShownAndUnloadsWithItsScene) {
    Harness h(UiOptions());
    RecordingCtrl& ctrl = RegisterPanel(103, "PanelA", 0);
    ASSERT_TRUE(NBDirector::SP()->LoadScene("Linked"));
    h.Step();
    // Adoption calls created() but not showed(), although the panel counts as shown from then on.
    EXPECT_EQ(ctrl.calls, (Lines{"created"}));
    TestPanelView* view = ctrl.View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetGameObject().GetName(), "LinkedPanel");
    EXPECT_EQ(view->GetTransform().GetParent()->GetGameObject().GetName(), "SceneCanvas") << "a linked view stays where the scene has it";
    EXPECT_TRUE(ctrl.IsShow()) << "a linked panel counts as shown";
    EXPECT_TRUE(UICanvas().Views().empty());

    // The hide works because the linked panel counts as shown. It also leaves the view inactive,
    // so the scene change below has to unload a hidden view.
    Post(NBUIEvent::UIHide, 103);
    EXPECT_FALSE(view->GetGameObject().IsActiveSelf());
    // The raw pointer must not be used after the scene is left; the Ref can still be asked whether
    // the view is gone.
    const engine::Ref<TestPanelView> linked = view;
    ASSERT_TRUE(NBDirector::SP()->LoadScene("Main"));
    h.Step();
    EXPECT_FALSE(linked);
    EXPECT_EQ(ctrl.calls, (Lines{"created", "hided", "destoryed"})) << "the view's end unloads the controller";
    EXPECT_EQ(ctrl.viewSeenByDestoryed, "LinkedPanel") << "destoryed() still sees the view that dies with its scene";
    EXPECT_FALSE(ctrl.IsUILoaded());

    Post(NBUIEvent::UIShow, 103);
    EXPECT_EQ(ctrl.calls.back(), "showed") << "loaded from its template once the linked view is gone";
    EXPECT_EQ(ctrl.View()->GetGameObject().GetName(), "PanelA(Clone)");
}

// Panel 103 already has a view from its template when a scene brings a linked one, and a
// controller holds one view at a time.
TEST(UIRequestTest, LinkingAnotherViewDestroysTheLoadedOneFirst) {
    Harness h(UiOptions());
    RecordingCtrl& ctrl = RegisterPanel(103, "PanelA", 0);
    Post(NBUIEvent::UIShow, 103);
    const engine::Ref<TestPanelView> loaded = ctrl.View();
    EventRecorder events;
    ASSERT_TRUE(NBDirector::SP()->LoadScene("Linked"));
    h.Step();
    // One removal from the canvas belongs to the loaded view; in the calls, destoryed comes before
    // the second created, so the old view is released before the new one is taken.
    EXPECT_EQ(events.Count("UIRemoveCanvas"), 1);
    EXPECT_EQ(ctrl.calls, (Lines{"created", "showed", "destoryed", "created"}));
    EXPECT_FALSE(loaded);
    EXPECT_EQ(ctrl.View()->GetGameObject().GetName(), "LinkedPanel");
}

TEST(UIRequestTest, UserDataIsKeptUntilTheViewIsDestroyed) {
    Harness h(UiOptions());
    RecordingCtrl& ctrl = RegisterPanel(101, "PanelA", 0);
    // The data is sent before the panel is loaded, so it is the controller that keeps it and not a
    // view.
    Nimbo::NBEventManager::SP().ExecuteEvent(NBUIEvent::UIUserData, {101, "won in 3 moves"});
    ASSERT_NE(ctrl.UserData().AsText(), nullptr);
    EXPECT_EQ(*ctrl.UserData().AsText(), "won in 3 moves");
    // Only the id is passed here; the request is logged and the text from before stays.
    Nimbo::NBEventManager::SP().ExecuteEvent(NBUIEvent::UIUserData, {101});
    EXPECT_NE(ctrl.UserData().AsText(), nullptr) << "a request without the data changes nothing";
    EXPECT_GE(h.Logs().Count("a UI id and the data are expected"), 1);

    // The panel is loaded first, so that the destroy has a view to act on and clears the data with
    // it.
    Post(NBUIEvent::UIShow, 101);
    Post(NBUIEvent::UIDestory, 101);
    EXPECT_TRUE(ctrl.UserData().IsNone());
}

TEST(UIRequestTest, AMissingOrWrongViewTemplateIsAContentErrorAndThePanelStaysUnloaded) {
    struct Case {
        const char* url;
        const char* diagnostic;
    };
    for (const Case& c : {Case{"Missing", "no view template 'UI/Missing'"},
                          Case{"WrongView", "the view template 'UI/WrongView' has no view component"}}) {
        SCOPED_TRACE(c.url);
        Harness h(UiOptions());
        h.Logs().Expect(c.diagnostic);
        h.Logs().Expect("UI/Missing");  // the resource loader names the missing file too
        RecordingCtrl& ctrl = RegisterPanel(101, c.url, 0);
        Post(NBUIEvent::UIShow, 101);
        // Neither created() nor showed() may run without a usable view.
        EXPECT_TRUE(ctrl.calls.empty());
        EXPECT_FALSE(ctrl.IsUILoaded());
        EXPECT_TRUE(ctrl.IsLogicShow()) << "still wanted visible";
        EXPECT_GE(h.Logs().Count(c.diagnostic), 1);
        h.Step();
        EXPECT_EQ(h.Find("WrongView(Clone)"), nullptr) << "a copy without the view is not left behind";
        // The panel is still wanted visible after the failed load, and a hide has to be accepted
        // in that state as well.
        Post(NBUIEvent::UIHide, 101);
        EXPECT_FALSE(ctrl.IsShow());
    }
}

TEST(UIRequestTest, DestroyAllUnloadsEveryPanel) {
    Harness h(UiOptions());
    RecordingCtrl& a = RegisterPanel(101, "PanelA", 0);
    RecordingCtrl& b = RegisterPanel(102, "PanelB", 10);
    RecordingCtrl& unloaded = RegisterPanel(103, "PanelA", 0);
    Post(NBUIEvent::UIShow, 101);
    // Panel 102 is only created, so the request must also reach a loaded view that was never
    // shown; 103 stays unloaded and must get no destoryed().
    Post(NBUIEvent::UICreate, 102);
    Nimbo::NBEventManager::SP().ExecuteEvent(NBUIEvent::UIDestoryAll);
    EXPECT_FALSE(a.IsUILoaded());
    EXPECT_FALSE(b.IsUILoaded());
    EXPECT_EQ(a.calls.back(), "destoryed");
    EXPECT_EQ(b.calls.back(), "destoryed");
    EXPECT_TRUE(unloaded.calls.empty());
}

TEST(UIRequestTest, RegistrationsAreByIdAndRequestsForOtherIdsAreIgnored) {
    Harness h(UiOptions());
    RecordingCtrl& ctrl = RegisterPanel(101, "PanelA", 0);
    h.Logs().Expect("UI id 101 has a controller already");
    // The refused controller names PanelB, so it differs from the first one. It is handed over as
    // a unique_ptr, and the test keeps no reference to it.
    EXPECT_FALSE(NBUIMananger::SP().RegisterUICtrl(101, std::make_unique<RecordingCtrl>(Nimbo::NBUIVo::Create(101, "PanelB", 0, false))));
    EXPECT_EQ(NBUIMananger::SP().GetUICtrl(101), &ctrl) << "the first controller stays";
    EXPECT_EQ(NBUIMananger::SP().GetUICtrl<RecordingCtrl>(101), &ctrl);

    EventRecorder events;
    // Four requests give four recorded events, which are the requests themselves: no second show,
    // no canvas event.
    for (const char* request : {NBUIEvent::UICreate, NBUIEvent::UIShow, NBUIEvent::UIHide, NBUIEvent::UIDestory}) Post(request, 999);
    EXPECT_EQ(events.All().size(), 4u) << "nothing follows a request for an id without a controller";

    Post(NBUIEvent::UIShow, 101);
    const engine::Ref<TestPanelView> view = ctrl.View();
    // The manager owns the controller, so ctrl is not used from here on; only the handle to the
    // view is.
    NBUIMananger::SP().RemoveUICtrl(101);
    EXPECT_EQ(NBUIMananger::SP().GetUICtrl(101), nullptr);
    h.Step();
    EXPECT_FALSE(view) << "removing a controller destroys its view";
}

// The canvas belongs to no single scene, so its camera has to be replaced whenever another scene
// becomes active.
TEST(UIRequestTest, CanvasTakesEachActivatedScenesMainCameraOnTheUILayer) {
    Harness h(UiOptions());
    Nimbo::NBUICanvas& canvas = UICanvas();
    ASSERT_NE(canvas.Canvas(), nullptr);
    EXPECT_EQ(canvas.Canvas()->GetRenderMode(), engine::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas.Camera(), h.Find("Main Camera")->GetComponent<engine::Camera>());
    EXPECT_EQ(canvas.Canvas()->GetSortingLayerName(), "NBUILayer");
    EXPECT_EQ(canvas.Canvas()->GetSortingOrder(), 0);

    ASSERT_TRUE(NBDirector::SP()->LoadScene("Linked"));
    h.Step();
    EXPECT_EQ(canvas.Camera(), h.Find("Other Camera")->GetComponent<engine::Camera>());

    // The same camera again changes neither the layer nor the order.
    canvas.Canvas()->SetSortingLayerName("QiroLayer");
    // QiroLayer and 7 differ from the NBUILayer and 0 found above, so setting the layer up a
    // second time would show.
    canvas.Canvas()->SetSortingOrder(7);
    canvas.SetCamera(canvas.Camera());
    EXPECT_EQ(canvas.Canvas()->GetSortingLayerName(), "QiroLayer");
    EXPECT_EQ(canvas.Canvas()->GetSortingOrder(), 7);
}

// Runs on a copy of the fixture, so its settings can be replaced without touching the shared
// files. The folder is declared before the harness and is therefore removed after it.
TEST(UIRequestTest, WithoutAUILayerTheCanvasDrawsOverEverythingOnDefault) {
    testing_support::TempFolder content("escape-ui");
    fs::copy(testing_support::FixtureContent("ui-basic"), content.Path(), fs::copy_options::recursive);
    // The list of sorting layers has no NBUILayer, which makes the canvas fall back to Default
    // with the highest possible order.
    content.Write("ProjectSettings.json", R"({"identifier": "com.qiro.uifixture", "scenes": ["Main"], "sortingLayers": ["Default", "QiroLayer"]})");
    testing_support::HarnessOptions options = UiOptions();
    options.content = content.Path();
    Harness h(options);
    engine::Canvas* canvas = UICanvas().Canvas();
    EXPECT_EQ(canvas->GetSortingLayerName(), "Default");
    EXPECT_EQ(canvas->GetSortingOrder(), INT_MAX);
}

TEST(UIRequestTest, LaunchRegistersTheControllersOfTheLaunchPanelsFromTheirTableEntries) {
    using Lumo::LMUIConfig;
    testing_support::HarnessOptions options = UiOptions();
    // After the system's own install, which gives the bag its real controller.
    options.install = [](engine::Engine& engine) {
        ui_testing::InstallUIForTests(engine);
        // A launch panel without a factory (the next install gives the settings theirs back).
        Nimbo::NBUIPanels::RemoveFactory(LMUIConfig::SetUpPanel);
        EXPECT_TRUE(Nimbo::NBUIPanels::SetFactory(LMUIConfig::BagPanel, [](const Nimbo::NBUIVo& entry) {
            return std::make_unique<RecordingCtrl>(entry);
        }));
    };
    {
        // The inner block ends the harness before the factory is removed below.
        Harness h(options);
        auto* bag = NBUIMananger::SP().GetUICtrl<RecordingCtrl>(LMUIConfig::BagPanel);
        ASSERT_NE(bag, nullptr);
        // These values come from the table entry given to the factory, which RecordingCtrl passes
        // on to its base; RegisterPanel would have set IsLink to false.
        EXPECT_EQ(bag->UIVo().Url, "BagPanel");
        EXPECT_EQ(bag->UIVo().Order, 2);
        EXPECT_TRUE(bag->UIVo().IsLink);
        EXPECT_NE(NBUIMananger::SP().GetUICtrl(LMUIConfig::GameUI), nullptr) << "the panels' HUD";
        EXPECT_EQ(NBUIMananger::SP().GetUICtrl(LMUIConfig::SetUpPanel), nullptr) << "no factory, no controller";

        h.Logs().Expect("UI id 8 is not one of the panels registered at launch");
        // The id is refused with a log line and a false result, since only panels registered at
        // launch can have a factory.
        EXPECT_FALSE(Nimbo::NBUIPanels::SetFactory(LMUIConfig::TipPanel, [](const Nimbo::NBUIVo& entry) {
            return std::make_unique<RecordingCtrl>(entry);
        }));
    }
    // Factories are set through static functions and not through the harness, so the recording one
    // is taken out here to keep it from later tests.
    Nimbo::NBUIPanels::RemoveFactory(LMUIConfig::BagPanel);
}

// Uses the demo's own content and the plain install, without the fixture's view type or any
// recording controller.
TEST(UIRequestTest, TheDemoGameMakesItsCanvasAndGivesItTheSceneCamera) {
    testing_support::HarnessOptions options;
    options.content = testing_support::DemoContent();
    options.install = escape_system::InstallEscapeSystem;
    // Booting is put off so that the expected log line can be announced before the content is
    // loaded.
    options.boot = false;
    Harness h(options);
    h.Logs().Expect("unknown component type");  // the sandbox's own types belong to the player
    ASSERT_TRUE(h.Boot());
    h.Step(2);
    Nimbo::NBUICanvas& canvas = UICanvas();
    EXPECT_EQ(canvas.GetGameObject().GetName(), "NBUICanvas(Clone)");
    EXPECT_EQ(canvas.Camera(), engine::Camera::GetMain());
    EXPECT_EQ(canvas.Canvas()->GetSortingLayerName(), "NBUILayer");
}

}  // namespace
