/*
 * Boots small generated games at chosen screen sizes and checks how the canvas scale and a
 * full-screen rect adapt to them. FitContent writes a project with the case's reference resolution
 * and mode into a temporary folder, FitOptions points a harness at it, and the test boots and
 * steps that harness by hand. The content is declared before the harness in each test, so the
 * folder outlives the game that reads from it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasScaler.h"
#include "engine/widgets/RectTransform.h"
#include "framework/FrameworkInstall.h"
#include "framework/NBDirector.h"
#include "support/Harness.h"
#include "support/TempFolder.h"
#include "ui/NBCanvasMatch.h"
#include "ui/NBLayoutSafeArea.h"
#include "ui/ScreenWidgetTypes.h"

namespace fs = std::filesystem;
using engine::Vector2;
using testing_support::Harness;
using testing_support::HarnessOptions;

namespace {

// The framework's fixture game with one scene: a main camera and a canvas whose scaler
// starts at a constant pixel size, carrying NBCanvasMatch, with a full-screen child
// "Canvas/Safe" carrying NBLayoutSafeArea. The reference resolution and the fitting mode
// of the engine configuration are the test's.
class FitContent {
public:
    // The fixture is copied first and three files are then written over it. The other way round,
    // the copy would fail on any file that exists already, since no overwrite option is given.
    FitContent(Vector2 reference, const char* mode) {
        fs::copy(testing_support::FixtureContent("framework-basic"), m_Folder.Path(), fs::copy_options::recursive);
        m_Folder.Write("ProjectSettings.json", R"({ "identifier": "com.qiro.ui2.fit", "productName": "Fit", "scenes": ["Fit"] })");
        // The mode is put into the JSON as given, so it has to be a name the configuration knows,
        // such as FixHeight.
        m_Folder.Write("NBEngineConfig.json", engine::Str(R"({ "type": "NBEngineConfig", "m_ReferenceResolution": [)", reference.x, ", ",
                                                          reference.y, R"(], "m_ScreenAdaptationEnum": ")", mode,
                                                          R"(", "m_AssemblyName": "framework", "m_LaunchClassName": "Qiro.Launch" })"));
        // The scaler starts with values the fit has to replace, a constant pixel size and 100 x
        // 100, so a component that did nothing could not pass. The z of 5 on "Safe" gives the
        // later position check a value other than zero to keep.
        m_Folder.Write("Scenes/Fit.json", R"({ "objects": [
            { "name": "Main Camera", "tag": "MainCamera", "components": [ { "type": "Camera" } ] },
            { "name": "Canvas", "transform": { "type": "RectTransform" },
              "components": [ { "type": "Canvas" },
                              { "type": "CanvasScaler", "uiScaleMode": "ConstantPixelSize", "referenceResolution": [100, 100] },
                              { "type": "NBCanvasMatch" } ],
              "children": [
                { "name": "Safe",
                  "transform": { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0],
                                 "localPosition": [0, 0, 5] },
                  "components": [ { "type": "NBLayoutSafeArea" } ] } ] } ] })");
    }
    const fs::path& Path() const { return m_Folder.Path(); }

private:
    testing_support::TempFolder m_Folder{"escape-ui2-fit"};
};

HarnessOptions FitOptions(const FitContent& content, int width, int height) {
    HarnessOptions options;
    options.content = content.Path();
    options.width = width;
    options.height = height;
    // Booting is left to the test, which can then set up the backend, such as its safe area,
    // before the scene loads.
    options.boot = false;
    // Only the framework and the screen widgets are installed, which covers the components the
    // scene names.
    options.install = [](engine::Engine& engine) {
        Nimbo::InstallFramework(engine);
        Nimbo::RegisterScreenWidgetTypes();
    };
    return options;
}

TEST(NBCanvasMatchTest, ScalerFollowsTheDirectorsMatch) {
    struct Case {
        int width, height;
        Vector2 reference;
        const char* mode;
        float match;  // 0: the width is matched, 1: the height
        float scale;  // the canvas's scale factor that follows
    };
    // In these cases the ratio of width to height decides first. 1080 / 2340 is 0.46, narrower
    // than 640 / 1136 at 0.56, so the width is matched even with FixHeight; 1080 / 1440 is 0.75,
    // wider, so the height is. Only the last two, where screen and reference are equal, depend on
    // the mode.
    const Case cases[] = {
        {1080, 2340, {640, 1136}, "FixHeight", 0, 1080.0f / 640.0f},
        {1080, 1440, {640, 1136}, "FixHeight", 1, 1440.0f / 1136.0f},
        {1920, 1080, {640, 1136}, "FixWidth", 1, 1080.0f / 1136.0f},
        {540, 960, {540, 960}, "FixWidth", 0, 1},
        {540, 960, {540, 960}, "FixHeight", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Str(c.width, " x ", c.height, " screen, ", c.mode));
        FitContent content(c.reference, c.mode);
        Harness harness(FitOptions(content, c.width, c.height));
        ASSERT_TRUE(harness.Boot());
        harness.Step();
        const Nimbo::NBDirector* director = Nimbo::NBDirector::SP();
        ASSERT_NE(director, nullptr);
        // Checked first and fatal, so a failure further down points at the canvas and not at the
        // director's choice.
        ASSERT_EQ(director->MatchWidthOrHeight(), c.match);
        engine::GameObject* canvasObject = harness.Find("Canvas");
        const auto& scaler = *canvasObject->GetComponent<engine::CanvasScaler>();
        EXPECT_EQ(scaler.GetUiScaleMode(), engine::ScaleMode::ScaleWithScreenSize);
        EXPECT_EQ(scaler.GetScreenMatchMode(), engine::ScreenMatchMode::MatchWidthOrHeight);
        EXPECT_EQ(scaler.GetReferenceResolution(), c.reference);
        EXPECT_EQ(scaler.GetMatchWidthOrHeight(), c.match);
        // With match 0 the factor is the ratio of the widths, 1080 / 640 = 1.6875 in the first
        // case; with match 1 it is that of the heights.
        EXPECT_FLOAT_EQ(canvasObject->GetComponent<engine::Canvas>()->GetScaleFactor(), c.scale);
    }
}

TEST(NBCanvasMatchTest, WithoutAScalerItSaysSoAndTheGameGoesOn) {
    FitContent content({640, 1136}, "FixHeight");
    Harness harness(FitOptions(content, 540, 960));
    ASSERT_TRUE(harness.Boot());
    // The object sits under a canvas that has a scaler but has none itself, which shows that the
    // parent's scaler does not count.
    engine::GameObject& bare = engine::GameObject::Create("Bare", &harness.Find("Canvas")->GetTransform());
    bare.AddComponent<engine::Canvas>();
    bare.AddComponent<Nimbo::NBCanvasMatch>();
    harness.Logs().Expect("NBCanvasMatch 'Canvas/Bare' in scene 'Fit': no CanvasScaler to fit");
    // Two steps, so a message repeated each frame would show as a count above one.
    harness.Step(2);
    EXPECT_EQ(harness.Logs().Count("no CanvasScaler"), 1) << "reported once, when it starts";
}

TEST(NBLayoutSafeAreaTest, RectTakesTheSafeAreaMarginsInUIUnitsAndKeepsItsPlace) {
    struct Case {
        const char* what;
        int width, height;
        engine::Rect safe;
        Vector2 reference;
        // Margins in UI units: the lower-left offset and the upper-right offset.
        Vector2 offsetMin, offsetMax;
    };
    // About 0.593, which turns the home bar's 60 pixels into 35.6 units and the notch's 90 into
    // 53.3.
    const float s = 640.0f / 1080.0f;  // UI units per pixel when 1080 pixels match 640 units
    // A safe area is given as x, y, width and height from the lower left. In the second case its
    // top edge is at 60 + 2190 = 2250, which leaves 2340 - 2250 = 90 pixels. The upper-right
    // offset is negative because it points inward.
    const Case cases[] = {
        {"notch at the top, UI scale 1", 1080, 2340, {0, 0, 1080, 2250}, {1080, 2340}, {0, 0}, {0, -90}},
        {"notch and home bar, UI scale 640/1080", 1080, 2340, {0, 60, 1080, 2190}, {640, 1136}, {0, 60 * s}, {0, -90 * s}},
        {"landscape, rounded corners on both sides", 2340, 1080, {132, 0, 2076, 1080}, {2340, 1080}, {132, 0}, {-132, 0}},
        {"no cut-outs", 540, 960, {0, 0, 540, 960}, {540, 960}, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FitContent content(c.reference, "FixHeight");
        Harness harness(FitOptions(content, c.width, c.height));
        harness.Backend().SetSafeArea(c.safe);
        ASSERT_TRUE(harness.Boot());
        // A cast to a reference throws when the type is wrong, so a scene without the
        // RectTransform cannot pass unnoticed.
        auto& rect = dynamic_cast<engine::RectTransform&>(harness.Find("Canvas/Safe")->GetTransform());
        const engine::Vector3 before = rect.GetLocalPosition();
        harness.Step();
        EXPECT_EQ(rect.GetSizeDelta(), Vector2(0, 0)) << "the fit waits one frame after the start";
        harness.Step();
        // The anchors span the parent, so the size delta is the upper offset minus the lower one.
        // In the second case y is -53.3 - 35.6, or -88.9.
        const Vector2 expectedSize = c.offsetMax - c.offsetMin;
        EXPECT_NEAR(rect.GetSizeDelta().x, expectedSize.x, 1e-3f);
        EXPECT_NEAR(rect.GetSizeDelta().y, expectedSize.y, 1e-3f);
        // Uneven margins would shift the rect by themselves, so this holds only if the position is
        // put back after the offsets are set.
        EXPECT_EQ(rect.GetLocalPosition(), before) << "back at the local position it had";
        // Later changes of the safe area are not followed.
        harness.Backend().SetSafeArea({0, 0, static_cast<float>(c.width), static_cast<float>(c.height) / 2});
        // The first fit was done after two steps, so three are enough to show a second one, which
        // would change the height clearly.
        harness.Step(3);
        EXPECT_NEAR(rect.GetSizeDelta().y, expectedSize.y, 1e-3f);
    }
}

TEST(NBLayoutSafeAreaTest, ObjectWithoutARectTransformIsReported) {
    FitContent content({540, 960}, "FixHeight");
    Harness harness(FitOptions(content, 540, 960));
    ASSERT_TRUE(harness.Boot());
    // Created without a RectTransform, so the component has to report the object and leave it as
    // it is.
    engine::GameObject::Create("Plain").AddComponent<Nimbo::NBLayoutSafeArea>();
    harness.Logs().Expect("NBLayoutSafeArea 'Plain' in scene 'Fit': the object has no RectTransform");
    harness.Step(2);
}

}  // namespace
