/*
 * Checks how a rect is placed from its anchors, pivot, size and offsets, how screen points map
 * onto a scaled canvas, and which scale factor a screen size gives. Each test has a runtime of its
 * own that must exist before the first object is created. Rects are then hung under a parent of
 * known size, so the expected numbers follow from that size by plain arithmetic.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasScaler.h"
#include "engine/widgets/RectTransform.h"
#include "support/BareRuntime.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// The component belongs to the object, so the reference must not be used once that object is
// destroyed. With a null parent, sizeDelta is the whole size.
RectTransform& MakeRect(const char* name, RectTransform* parent) {
    GameObject& object = GameObject::Create(name, parent);
    return object.AddComponent<RectTransform>();
}

TEST(RectTransformTest, AnchorsPivotSizeAndOffsetsPlaceTheRect) {
    testing_support::BareRuntime runtime;
    RectTransform& parent = MakeRect("Parent", nullptr);
    parent.SetSizeDelta({400, 200});  // rect (-200, -100) .. (200, 100)
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        engine::Rect rect;    // expected local rect
        Vector2 localPosition;  // expected
        Vector2 offsetMin, offsetMax;
    };
    // The size is the parent's span between the anchors plus sizeDelta: the margins row gives 400
    // - 20 = 380 by 200 - 40 = 160. The local position is the anchor point plus anchoredPosition:
    // the top-right row gives 200 - 5 = 195. Its offsetMin is anchoredPosition minus sizeDelta
    // times pivot, -5 - 100 = -105.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 0}, {-50, -25, 100, 50}, {10, 0}, {-40, -25}, {60, 25}},
        {"top-right corner, pivot top-right", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-5, -5}, {-100, -50, 100, 50}, {195, 95},
         {-105, -55}, {-5, -5}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {-190, -80, 380, 160}, {0, 0}, {10, 20},
         {-10, -20}},
        {"stretched horizontally, bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 10}, {-200, 0, 400, 30}, {0, -90}, {0, 10},
         {0, 40}},
    };
    for (const Case& c : cases) {
        RectTransform& child = MakeRect(c.what, &parent);
        child.SetAnchorMin(c.anchorMin);
        child.SetAnchorMax(c.anchorMax);
        child.SetPivot(c.pivot);
        child.SetSizeDelta(c.sizeDelta);
        child.SetAnchoredPosition(c.anchoredPosition);
        EXPECT_EQ(child.GetRect(), c.rect) << c.what;
        const engine::Vector3 local = child.GetLocalPosition();
        ExpectNear({local.x, local.y}, c.localPosition, c.what);
        ExpectNear(child.GetOffsetMin(), c.offsetMin, c.what);
        ExpectNear(child.GetOffsetMax(), c.offsetMax, c.what);
        // Setting the offsets back gives the same placement.
        RectTransform& copy = MakeRect("copy", &parent);
        copy.SetAnchorMin(c.anchorMin);
        copy.SetAnchorMax(c.anchorMax);
        copy.SetPivot(c.pivot);
        // Anchors and pivot go in first because the offsets are measured from the anchors. The
        // size is then their difference, -5 - (-105) = 100 in the top-right row, and a pivot of 1
        // puts anchoredPosition at -105 + 100 = -5.
        copy.SetOffsetMin(c.offsetMin);
        copy.SetOffsetMax(c.offsetMax);
        EXPECT_EQ(copy.GetRect(), c.rect) << c.what;
        ExpectNear(copy.GetAnchoredPosition(), c.anchoredPosition, c.what);
    }
}

TEST(RectTransformTest, AnchoredPositionStaysWhenTheParentResizes) {
    testing_support::BareRuntime runtime;
    RectTransform& parent = MakeRect("Parent", nullptr);
    parent.SetSizeDelta({400, 200});
    RectTransform& corner = MakeRect("Corner", &parent);
    corner.SetAnchorMin({1, 1});
    corner.SetAnchorMax({1, 1});
    corner.SetAnchoredPosition({-10, -10});
    RectTransform& grandchild = MakeRect("Inner", &corner);
    grandchild.SetAnchoredPosition({3, 4});
    parent.SetSizeDelta({800, 600});
    ExpectNear(corner.GetAnchoredPosition(), {-10, -10}, "anchored");
    // The anchor at the parent's top-right corner has moved from (200, 100) to (400, 300), so the
    // local position is 400 - 10 = 390 and 300 - 10 = 290.
    EXPECT_FLOAT_EQ(corner.GetLocalPosition().x, 390);
    EXPECT_FLOAT_EQ(corner.GetLocalPosition().y, 290);
    ExpectNear(grandchild.GetAnchoredPosition(), {3, 4}, "inner");
    // Moving the local position directly moves the anchored position with it.
    corner.SetLocalPosition({0, 0, 0});
    ExpectNear(corner.GetAnchoredPosition(), {-400, -300}, "after a direct move");
}

TEST(RectTransformTest, DestroyedRectLeavesAnEmptyHandle) {
    testing_support::BareRuntime runtime;
    RectTransform& rect = MakeRect("Gone", nullptr);
    engine::Ref<RectTransform> handle(&rect);
    EXPECT_TRUE(handle);
    engine::Object::Destroy(&rect.GetGameObject());
    // The handle is asked after a frame has run, so that Destroy has taken effect. From here on
    // rect must not be used.
    runtime.Step();
    EXPECT_FALSE(handle);
}

// A 1080 x 2340 phone, a 640 x 1136 design matched by width: scale 1.6875, so the
// canvas is 640 x 1386.67 units and one unit is 1.6875 pixels.
class ScreenAdaptationTest : public ::testing::Test {
protected:
    ScreenAdaptationTest() {
        runtime.Backend().SetScreenSize(1080, 2340);
        runtime.Step();
        GameObject& cameraObject = GameObject::Create("Main Camera");
        // The camera stands away from the origin, so a conversion that left out its position would
        // give wrong points in the camera pass.
        cameraObject.GetTransform().SetLocalPosition({1, 2, -10});
        camera = &cameraObject.AddComponent<engine::Camera>();
        camera->SetOrthographicSize(2340.0f / 1080.0f * 640.0f / 200.0f);
        GameObject& canvasObject = GameObject::Create("Canvas");
        canvas = &canvasObject.AddComponent<engine::Canvas>();
        auto& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
        scaler.SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution({640, 1136});
        scaler.SetMatchWidthOrHeight(0);
        panel = &MakeRect("Panel", &canvas->GetRectTransform());
        panel->SetAnchorMin({0, 0});
        panel->SetAnchorMax({0, 0});
        panel->SetPivot({0, 0});
        panel->SetSizeDelta({100, 100});
        panel->SetAnchoredPosition({20, 30});  // lower-left corner at (20, 30) canvas units
    }
    testing_support::BareRuntime runtime;
    engine::Camera* camera = nullptr;
    engine::Canvas* canvas = nullptr;
    RectTransform* panel = nullptr;
};

TEST_F(ScreenAdaptationTest, ScreenPointsToLocalPointsInOverlayAndCameraCanvases) {
    for (engine::RenderMode mode : {engine::RenderMode::ScreenSpaceOverlay, engine::RenderMode::ScreenSpaceCamera}) {
        canvas->SetRenderMode(mode);
        // The camera is handed over in both passes, yet in overlay mode the canvas must report no
        // event camera. That null is then passed to the conversions below as it is.
        canvas->SetWorldCamera(camera);
        // Updated by hand, since no frame runs between the change of mode and the checks.
        canvas->UpdateLayout();
        EXPECT_NEAR(canvas->GetScaleFactor(), 1.6875f, 1e-4f);
        ExpectNear(canvas->GetRectTransform().GetSizeDelta(), {640, 1386.667f}, "canvas size");
        const engine::Camera* eventCamera = canvas->GetEventCamera();
        EXPECT_EQ(eventCamera != nullptr, mode == engine::RenderMode::ScreenSpaceCamera);
        struct Case {
            Vector2 screen;
            Vector2 local;
            bool inside;
        };
        // Points are canvas units times the scale. The panel covers 20..120 by 30..130 units with
        // its pivot at the lower left, so local is the canvas point minus (20, 30): the screen
        // centre is (320, 693.33) units and lands at (300, 663.33), outside the panel.
        const Case cases[] = {
            {{20.5f * 1.6875f, 30.5f * 1.6875f}, {0.5f, 0.5f}, true},
            {{119.5f * 1.6875f, 129.5f * 1.6875f}, {99.5f, 99.5f}, true},
            {{121 * 1.6875f, 80 * 1.6875f}, {101, 50}, false},
            {{70 * 1.6875f, 80 * 1.6875f}, {50, 50}, true},
            {{540, 1170}, {320 - 20, 693.333f - 30}, false},
        };
        for (const Case& c : cases) {
            Vector2 local;
            // True means that the point could be converted, not that it lies inside: x = 121 gives
            // local 101 and must still succeed.
            ASSERT_TRUE(RectTransform::ScreenPointToLocalPointInRectangle(*panel, c.screen, eventCamera, local));
            ExpectNear(local, c.local, mode == engine::RenderMode::ScreenSpaceOverlay ? "overlay" : "camera");
            EXPECT_EQ(RectTransform::RectangleContainsScreenPoint(*panel, c.screen, eventCamera), c.inside);
        }
        engine::Vector3 corners[4];
        panel->GetWorldCorners(corners);
        // Corner 2 is the upper right one, at (20 + 100, 30 + 100) units, so the way back ends at
        // pixel (202.5, 219.375).
        const Vector2 screen = RectTransform::WorldToScreenPoint(eventCamera, corners[2]);
        ExpectNear(screen, {120 * 1.6875f, 130 * 1.6875f}, "corner back to the screen");
    }
}

TEST(CanvasScalerTest, ScaleFactorForScreenAndReference) {
    testing_support::BareRuntime runtime;
    auto& scaler = GameObject::Create("Scaler").AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({640, 1136});
    struct Case {
        engine::ScreenMatchMode mode;
        float match;
        float width, height;
        float expected;
    };
    // The width ratio is 1080 / 640 = 1.6875 and the height ratio 2340 / 1136, about 2.06. Match 0
    // takes the first and 1 the second; Expand takes the smaller, Shrink the larger. At 0.5 the
    // ratios 2 and 0.5 must give 1, their geometric mean, where a plain average would give 1.25.
    const Case cases[] = {
        {engine::ScreenMatchMode::MatchWidthOrHeight, 0, 1080, 2340, 1.6875f},
        {engine::ScreenMatchMode::MatchWidthOrHeight, 1, 1080, 2340, 2340.0f / 1136.0f},
        {engine::ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1280, 568, 1.0f},  // 2x wide, half high
        {engine::ScreenMatchMode::Expand, 0, 1080, 2340, 1.6875f},
        {engine::ScreenMatchMode::Shrink, 0, 1080, 2340, 2340.0f / 1136.0f},
    };
    for (const Case& c : cases) {
        scaler.SetScreenMatchMode(c.mode);
        scaler.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler.ComputeScaleFactor(c.width, c.height), c.expected, 1e-4f);
    }
    scaler.SetMatchWidthOrHeight(3);
    EXPECT_EQ(scaler.GetMatchWidthOrHeight(), 1.0f);
    scaler.SetUiScaleMode(engine::ScaleMode::ConstantPixelSize);
    scaler.SetScaleFactor(2);
    EXPECT_EQ(scaler.ComputeScaleFactor(1080, 2340), 2.0f);
}

}  // namespace
