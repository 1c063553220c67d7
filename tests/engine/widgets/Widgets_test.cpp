/*
 * Drives widgets with simulated touches and checks which object is hit, what it reports and what
 * is drawn. A touch set on the backend is handled in the frame that follows, so results are read
 * after a step. Clicks are gathered in a log that the pointer recorders reach through a static
 * pointer. The scroll tests share one view and its content and read the content's anchored y,
 * which grows as it scrolls toward the bottom.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiWorld.h"
#include "engine/events/EventSystem.h"
#include "engine/events/ExecuteEvents.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/serial/Json.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Text.h"
#include "engine/events/EventTestSupport.h"
#include "engine/events/Physics2DRaycaster.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2DModule.h"

using engine::GameObject;
using engine::Vector2;
using Lines = std::vector<std::string>;

namespace {

class WidgetsTest : public ::testing::Test, public widgets_test::UiWorld {
protected:
    WidgetsTest() { events_test::PointerRecorder::s_Log = &log; }
    // The log is destroyed before the UiWorld base and the objects in it, so the static pointer
    // must be cleared first.
    ~WidgetsTest() override { events_test::PointerRecorder::s_Log = nullptr; }

    testing_support::CallLog log;
};

// Rejects hits in the left half of its rect.
class RightHalfOnly : public engine::Component, public engine::ICanvasRaycastFilter {
public:
    // The limit is the middle of the 540 pixel screen and is not taken from the rect, so it halves
    // a rect only if that is centred, as Front is.
    bool IsRaycastLocationValid(Vector2 screenPoint, const engine::Camera*) override { return screenPoint.x >= 270; }
};

// Back covers x 170..370 and Front 220..320. So 270 lies on both, 200 on Back alone and 100 on
// neither, which gives an empty name.
TEST_F(WidgetsTest, LaterSiblingsAreHitFirstAndFiltersLetThePointerThrough) {
    MakeImage("Back", {0, 0}, {200, 200});
    engine::Image& front = MakeImage("Front", {0, 0}, {100, 100});
    EXPECT_EQ(events_test::TopHit({270, 480}), "Front");
    EXPECT_EQ(events_test::TopHit({200, 480}), "Back");
    EXPECT_EQ(events_test::TopHit({100, 480}), "");
    front.SetRaycastTarget(false);
    EXPECT_EQ(events_test::TopHit({270, 480}), "Back");
    front.SetRaycastTarget(true);
    front.GetGameObject().AddComponent<RightHalfOnly>();
    EXPECT_EQ(events_test::TopHit({260, 480}), "Back");
    EXPECT_EQ(events_test::TopHit({280, 480}), "Front");
    // As the first child, Front now lies under Back, so Back takes the hit even at a point that
    // the filter accepts.
    front.GetTransform().SetSiblingIndex(0);
    EXPECT_EQ(events_test::TopHit({280, 480}), "Back");
}

TEST_F(WidgetsTest, UIOverlayBlocksSceneObjectsBehindIt) {
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.GetTransform().SetLocalPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    auto& scene = GameObject::Create("SceneRaycaster").AddComponent<events_test::RectRaycaster>();
    scene.camera = &camera;
    GameObject& door = GameObject::Create("Door");
    door.AddComponent<events_test::PointerRecorder>();
    // The door's target spans the whole 540 x 960 screen, so each of the three taps would reach it
    // if the panel did not stand in front.
    scene.targets.push_back({&door, {0, 0, 540, 960}, 5, 100, 0, 10});
    engine::Image& panel = MakeImage("Panel", {0, 0}, {200, 200});
    panel.GetGameObject().AddComponent<events_test::PointerRecorder>();
    Tap({270, 480});
    Tap({50, 50});
    panel.SetRaycastTarget(false);
    Tap({270, 480});
    EXPECT_EQ(log.Matching("Click"), (Lines{"Panel.Click", "Door.Click", "Door.Click"}));
}

TEST_F(WidgetsTest, CameraCanvasOnAHigherLayerBlocksCollidersBehindIt) {
    // The layers are set by a static call and not through this test's runtime, so Reset at the end
    // puts them back for later tests. Later names sort higher: Default, then Room, then UI.
    engine::SortingLayer::Configure(engine::Json::parse(R"({"sortingLayers": ["Default", "Room", "UI"]})"));
    // Set up before the collider is added. As a local it goes away before the runtime it was
    // given.
    engine::Physics2DModule physics(runtime.Runtime());
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.GetTransform().SetLocalPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    cameraObject.AddComponent<engine::Physics2DRaycaster>();
    GameObject& door = GameObject::Create("Door");
    door.AddComponent<engine::BoxCollider2D>().SetSize({10, 10});
    // No sprite is set; the renderer is here to give the door the layer that is compared with the
    // canvas's.
    door.AddComponent<engine::SpriteRenderer>().SetSortingLayerName("Room");
    door.AddComponent<events_test::PointerRecorder>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(&camera);
    canvas->SetSortingLayerName("UI");
    engine::Image& panel = MakeImage("Panel", {0, 0}, {200, 200});
    panel.GetGameObject().AddComponent<events_test::PointerRecorder>();
    Tap({270, 480});  // on the panel
    Tap({50, 50});    // beside it: the door
    canvas->SetSortingLayerName("Default");
    Tap({270, 480});  // the panel now sorts below the door's layer
    EXPECT_EQ(log.Matching("Click"), (Lines{"Panel.Click", "Door.Click", "Door.Click"}));
    engine::SortingLayer::Reset();
}

TEST_F(WidgetsTest, ButtonClicksOnlyWhileInteractableAndTintsWhilePressed) {
    engine::Image& image = MakeImage("Button", {0, 0}, {100, 50});
    auto& button = image.GetGameObject().AddComponent<engine::Button>();
    int clicks = 0;
    button.OnClick().Connect([&] { ++clicks; });
    EXPECT_EQ(button.GetTargetGraphic(), &image);
    runtime.Backend().TouchDown(0, {270, 480});
    runtime.Step();
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(image.GetTintColor(), button.GetPressedColor());
    EXPECT_EQ(image.GetColor(), engine::Color::White()) << "the tint leaves the graphic's own colour alone";
    runtime.Backend().TouchUp(0, {270, 480});
    runtime.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(image.GetTintColor(), engine::Color::White());
    button.SetInteractable(false);
    EXPECT_EQ(image.GetTintColor(), button.GetDisabledColor());
    Tap({270, 480});
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(true);
    // The button reaches from x 220 to 320, so 400 misses it and 300 hits.
    Tap({400, 480});
    EXPECT_EQ(clicks, 1) << "a tap beside the button";
    Tap({300, 490});
    EXPECT_EQ(clicks, 2);
}

// A 200 x 200 viewport at the screen centre with 200 x 600 content hanging from its top.
class ScrollRectTest : public WidgetsTest {
protected:
    ScrollRectTest() {
        engine::Image& view = MakeImage("View", {0, 0}, {200, 200});
        scroll = &view.GetGameObject().AddComponent<engine::ScrollRect>();
        scroll->SetHorizontal(false);
        engine::Image& contentImage = MakeImage("Content", {0, 0}, {200, 600}, &view.GetTransform());
        content = contentImage.GetRectTransform();
        // Anchor and pivot both sit at the middle of the top edge, so y is how far the content has
        // moved up: 0 shows its top, 600 - 200 = 400 its bottom.
        content->SetAnchorMin({0.5f, 1});
        content->SetAnchorMax({0.5f, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        scroll->OnValueChanged().Connect([this](Vector2 value) { lastValue = value; });
        runtime.Step();
    }
    float Y() const { return content->GetAnchoredPosition().y; }
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
    // Starts at a value that no check expects, so a change that was not reported cannot pass.
    Vector2 lastValue{-1, -1};
};

TEST_F(ScrollRectTest, ContentFollowsTheDragOnItsAxisOnly) {
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 1.0f, 1e-4f);
    scroll->SetInertia(false);
    // The content follows the finger from where the drag began: 10 pixels (the drag
    // threshold) after the press.
    runtime.Backend().TouchDown(0, {270, 450});
    runtime.Step();
    // The first move is about 10.4 pixels long, the root of 3 x 3 + 10 x 10, which passes the
    // threshold and starts the drag. The other nine add 9 x 10 = 90 upward, and their 27 pixels
    // sideways must have no effect.
    for (int i = 1; i <= 10; ++i) {
        runtime.Backend().TouchMove(0, {270.0f + 3 * i, 450.0f + 10 * i});
        runtime.Step();
    }
    EXPECT_NEAR(Y(), 90, 1e-3f);
    EXPECT_EQ(content->GetAnchoredPosition().x, 0) << "horizontal scrolling is off";
    runtime.Backend().TouchUp(0, {300, 550});
    runtime.Step(5);
    EXPECT_NEAR(Y(), 90, 1e-3f) << "without inertia the content stops at the release";
    // The view's bottom is 310 of the 400 hidden units above the content's bottom.
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 0.775f, 1e-4f);
    EXPECT_NEAR(lastValue.y, 0.775f, 1e-4f);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(Y(), 400, 1e-3f);
}

// No movement type is set, so this runs on the default one, which must let the content be pulled
// past its end.
TEST_F(ScrollRectTest, PullingPastTheEdgeStretchesThenSpringsBack) {
    runtime.Backend().TouchDown(0, {270, 500});
    runtime.Step();
    for (int i = 1; i <= 10; ++i) {
        runtime.Backend().TouchMove(0, {270.0f, 500.0f - 10 * i});
        runtime.Step();
    }
    // Dragged 90 pixels past the top of a 200-pixel view, the content moves ~40 pixels.
    const float expected = -engine::ScrollRect::RubberDelta(90, 200);
    EXPECT_NEAR(Y(), expected, 1e-2f);
    // Pins the curve to a number. The check before it would still pass if RubberDelta changed, as
    // long as the scroll used the same function.
    EXPECT_NEAR(expected, -39.68f, 1e-2f);
    runtime.Backend().TouchUp(0, {270, 400});
    runtime.Step(6);
    EXPECT_GT(Y(), expected + 10) << "springs back after the release";
    runtime.Step(60);
    EXPECT_NEAR(Y(), 0, 0.5f);
    // Compared exactly: the spring must come to rest and not just creep closer.
    EXPECT_EQ(scroll->GetVelocity(), Vector2(0, 0));
}

TEST_F(ScrollRectTest, FlickKeepsMovingSlowsDownAndSettlesAtTheEnd) {
    scroll->SetMovementType(engine::MovementType::Elastic);
    runtime.Backend().TouchDown(0, {270, 400});
    runtime.Step();
    // The first move of 30 pixels already starts the drag, so the content follows the other three:
    // 3 x 30 = 90.
    for (int i = 1; i <= 4; ++i) {
        runtime.Backend().TouchMove(0, {270.0f, 400.0f + 30 * i});
        runtime.Step();
    }
    const float atRelease = Y();
    EXPECT_NEAR(atRelease, 90, 1e-3f);
    EXPECT_GT(scroll->GetVelocity().y, 500) << "dragging measures the speed";
    runtime.Backend().TouchUp(0, {270, 520});
    runtime.Step();
    const float firstFrame = Y() - atRelease;
    EXPECT_GT(firstFrame, 10);
    runtime.Step();
    const float secondFrame = Y() - atRelease - firstFrame;
    EXPECT_GT(secondFrame, 0);
    EXPECT_LT(secondFrame, firstFrame) << "inertia slows down";
    runtime.Step(240);
    EXPECT_NEAR(Y(), 400, 0.5f) << "ends at the bottom end after the elastic return";
    EXPECT_EQ(scroll->GetVelocity(), Vector2(0, 0));
    EXPECT_NEAR(lastValue.y, 0, 2e-3f);
}

TEST_F(ScrollRectTest, ClampedContentNeverLeavesTheView) {
    scroll->SetMovementType(engine::MovementType::Clamped);
    // Pulls down from the top, where clamped content has nowhere to go. The second drag makes 10
    // moves of 50 pixels, 450 of them after the drag has started, which is more than the 400 there
    // are. The frames after it give inertia a chance to push past the end.
    Drag({270, 500}, {270, 300}, 10);
    EXPECT_NEAR(Y(), 0, 1e-3f);
    Drag({270, 400}, {270, 900}, 10);
    runtime.Step(120);
    EXPECT_NEAR(Y(), 400, 1e-3f);
}

TEST_F(WidgetsTest, CanvasDrawsInHierarchyOrderAboveTheSceneAndScalesText) {
    engine::SortingLayer::Configure(engine::Json::parse(R"({"sortingLayers": ["Default", "UI"]})"));
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.GetTransform().SetLocalPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    engine::Texture texture("unused.png", 100, 100);
    engine::Sprite sprite(&texture, {0, 0, 100, 100});
    auto& world = GameObject::Create("World").AddComponent<engine::SpriteRenderer>();
    world.SetSprite(&sprite);
    // Even a high order within the Default layer must lose to the canvas's UI layer, since the
    // layer is compared first.
    world.SetSortingOrder(1000);

    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(&camera);
    canvas->SetSortingLayerName("UI");
    canvas->SetScaleFactor(2);
    MakeImage("Back", {0, 0}, {100, 100});
    engine::Image& front = MakeImage("Front", {10, 0}, {50, 50});
    GameObject& label = GameObject::Create("Label", &front.GetTransform());
    label.AddComponent<engine::RectTransform>().SetSizeDelta({40, 20});
    auto& text = label.AddComponent<engine::Text>();
    text.SetText("你好<b>!</b>");
    text.SetFontSize(12);
    // Two of the three characters are shown, yet both runs, the plain one and the bold one, stay
    // in the draw item.
    text.SetVisibleCharacters(2);
    runtime.Step();

    const engine::DrawList& list = render.GetDrawList();
    Lines order;
    for (const auto& item : list.GetItems()) order.push_back(engine::Object::FindByInstanceID(item.sourceId)->GetName());
    EXPECT_EQ(order, (Lines{"World", "Back", "Front", "Label"}));
    const engine::DrawItem* textItem = list.FindBySource(label.GetInstanceID());
    ASSERT_NE(textItem, nullptr);
    EXPECT_EQ(textItem->kind, engine::DrawKind::Text);
    EXPECT_NEAR(textItem->fontSize, 24, 1e-3f) << "canvas units to pixels";
    EXPECT_EQ(textItem->visibleCharacters, 2);
    ASSERT_NE(textItem->runs, nullptr);
    EXPECT_EQ(textItem->runs->size(), 2u);
    // Front: 50 x 50 units at +10 units from the centre, scale 2: pixels 245..345 x 430..530.
    const engine::DrawItem* frontItem = list.FindBySource(front.GetGameObject().GetInstanceID());
    ASSERT_NE(frontItem, nullptr);
    // Corner 0 is the lower left one: 270 - 30 = 240 and 480 - 2 x 25 = 430. Corner 2 lies on the
    // right side, at 270 + 70 = 340.
    EXPECT_NEAR(frontItem->corners[0].x, 270 + 2 * (10 - 25), 1e-2f);
    EXPECT_NEAR(frontItem->corners[0].y, 480 - 50, 1e-2f);
    EXPECT_NEAR(frontItem->corners[2].x, 270 + 2 * (10 + 25), 1e-2f);
    engine::SortingLayer::Reset();
}

}  // namespace
