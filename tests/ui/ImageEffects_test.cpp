/*
 * Checks the vignette and bloom camera effects at two levels. ShotContent writes a small game into
 * a temporary folder, with the effect and its settings placed on the camera in the scene file. The
 * first tests run that game in a Harness and look at the values handed to the material and at the
 * effects in the draw list. With ESCAPE_WITH_SDL, Shot runs the same content on the SDL backend,
 * saves a screenshot and reads it back, so that the later tests can compare real pixels.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "framework/FrameworkInstall.h"
#include "support/Harness.h"
#include "support/TempFolder.h"
#include "ui/NBBloomComponent.h"
#include "ui/NBVignetteComponent.h"
#include "ui/ScreenWidgetTypes.h"

#if ESCAPE_WITH_SDL
#include <cmath>
#include <memory>

#include "engine/Engine.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "support/LogCapture.h"
#include "support/sdl/ScreenshotImage.h"
#endif

namespace fs = std::filesystem;
using engine::Color;
using engine::Vector2;
using engine::Vector4;
using Nimbo::ImageEffect::NBBloomComponent;
using Nimbo::ImageEffect::NBVignetteComponent;
using testing_support::Harness;
using testing_support::HarnessOptions;

namespace {

// Written into the scene file by ShotContent. The centre is in world units, where (0, 0) is the
// middle of the screen.
struct VignetteSettings {
    Color color{0, 0, 0, 1};
    Vector2 center{0, 0};
    // The screenshots expect a clear circle with a radius of 1.5 minus this, in screen heights: 1
    // leaves 0.5, or 480 of 960 pixels, and 1.2 leaves 0.3, or 288.
    float intensity = 1;
    // Width of the fade outside the clear circle, also in screen heights: 0.05 is 48 pixels.
    float smooth = 0.01f;
};

// The framework's fixture game with one scene "Shot": a white main camera, optionally
// with a vignette or a bloom, and an overlay canvas with a red 50 x 50 square 10 pixels
// from the top-left corner of the screen. The screen is 540 x 960 and the design
// resolution the same, so the camera shows 5.4 x 9.6 world units: 100 pixels per unit.
class ShotContent {
public:
    enum class Effect { None, Vignette, Bloom };

    explicit ShotContent(Effect effect, const VignetteSettings& vignette = {}) {
        // The copy comes first and the files below then replace those of the same name. The other
        // way round, fs::copy would throw on a file already there, as no overwrite option is
        // given.
        fs::copy(testing_support::FixtureContent("framework-basic"), m_Folder.Path(), fs::copy_options::recursive);
        m_Folder.Write("ProjectSettings.json", R"({ "identifier": "com.qiro.ui2.shot", "productName": "Shot", "scenes": ["Shot"] })");
        m_Folder.Write("NBEngineConfig.json", R"({ "type": "NBEngineConfig", "m_ReferenceResolution": [540, 960],
            "m_ScreenAdaptationEnum": "FixHeight", "m_AssemblyName": "framework", "m_LaunchClassName": "Qiro.Launch" })");
        // Appended inside the camera's component list right after the Camera, hence the leading
        // comma; left empty, the list is still valid JSON.
        std::string effectJson;
        if (effect == Effect::Vignette) {
            const Color& c = vignette.color;
            effectJson = engine::Str(R"(, { "type": "NBVignetteComponent", "m_Color": [)", c.r, ", ", c.g, ", ", c.b, ", ", c.a,
                                     R"(], "m_CenterPos": [)", vignette.center.x, ", ", vignette.center.y, R"(], "m_Intensity": )",
                                     vignette.intensity, R"(, "m_Smooth": )", vignette.smooth, " }");
        } else if (effect == Effect::Bloom) {
            effectJson = R"(, { "type": "NBBloomComponent", "intensity": 0.7, "threshold": 0.9 })";
        }
        // The square covers pixels 10 to 59 in both directions, so a probe at (30, 30) lies inside
        // it.
        m_Folder.Write("Scenes/Shot.json", engine::Str(R"({ "objects": [
            { "name": "Main Camera", "tag": "MainCamera",
              "components": [ { "type": "Camera", "backgroundColor": [1, 1, 1, 1] })", effectJson, R"( ] },
            { "name": "Overlay", "transform": { "type": "RectTransform" }, "components": [ { "type": "Canvas" } ],
              "children": [
                { "name": "Square",
                  "transform": { "type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                 "sizeDelta": [50, 50], "anchoredPosition": [10, -10] },
                  "components": [ { "type": "Image", "color": [1, 0, 0, 1] } ] } ] } ] })"));
    }
    const fs::path& Path() const { return m_Folder.Path(); }

private:
    // Deleted with the object, so a ShotContent has to outlive the Harness that runs on it; the
    // tests declare it first, so it is destroyed last.
    testing_support::TempFolder m_Folder{"escape-ui2-shot"};
};

HarnessOptions ShotOptions(const ShotContent& content) {
    HarnessOptions options;
    options.content = content.Path();
    options.install = [](engine::Engine& engine) {
        Nimbo::InstallFramework(engine);
        Nimbo::RegisterScreenWidgetTypes();
    };
    return options;
}

TEST(NBVignetteComponentTest, IntensityIsClampedOnWrite) {
    struct Case {
        float written, stored;
    };
    // The 2 in the content is above the upper limit, so the first check shows the clamp at
    // loading.
    ShotContent content(ShotContent::Effect::Vignette, {{0, 0, 0, 1}, {0, 0}, 2, 0.01f});
    Harness harness(ShotOptions(content));
    auto& vignette = *harness.Find("Main Camera")->GetComponent<NBVignetteComponent>();
    EXPECT_EQ(vignette.Intensity(), 1.5f) << "content goes through the same clamp";
    // The range is -0.01 to 1.5: one value beyond either end, one inside, and both ends
    // themselves, which must come back unchanged.
    for (const Case c : {Case{2, 1.5f}, Case{-1, -0.01f}, Case{0.5f, 0.5f}, Case{1.5f, 1.5f}, Case{-0.01f, -0.01f}}) {
        vignette.SetIntensity(c.written);
        EXPECT_EQ(vignette.Intensity(), c.stored) << "written " << c.written;
    }
}

TEST(NBVignetteComponentTest, EachFrameHandsTheShaderColourCentreAndSettings) {
    // The four colour channels differ from one another, as do intensity and smoothness, so swapped
    // values would show.
    const VignetteSettings settings{{0.2f, 0.4f, 0.8f, 0.9f}, {0, 0}, 0.8f, 0.25f};
    ShotContent content(ShotContent::Effect::Vignette, settings);
    Harness harness(ShotOptions(content));
    harness.Step();
    auto& vignette = *harness.Find("Main Camera")->GetComponent<NBVignetteComponent>();
    const engine::Material* material = vignette.GetMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->GetShaderName(), "Hidden/NBVignetteShader");
    EXPECT_EQ(material->GetColor("_Vignette_Color"), settings.color);
    EXPECT_EQ(material->GetVector("_Vignette_Center"), Vector4(0.5f, 0.5f, 0, 0)) << "the world point in the middle of the screen";
    EXPECT_EQ(material->GetVector("_Vignette_Settings"), Vector4(0.8f, 0.25f, 0, 0));
    const auto& effects = engine::RenderSystem::Current()->GetDrawList().GetEffects();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0].material, material);
    EXPECT_EQ(effects[0].pass, 0) << "drawn through the first pass";
    EXPECT_EQ(effects[0].sourceId, vignette.GetInstanceID());

    // The centre follows the camera: moved by a quarter of the view, it projects to (0.75, 0.25).
    engine::Camera& camera = *harness.Find("Main Camera")->GetComponent<engine::Camera>();
    const engine::Rect view = camera.GetWorldViewRect();
    // The view is 5.4 x 9.6 units, so this moves the centre 1.35 right and 2.4 down. The projected
    // coordinates run from 0 to 1 with y upward: 0.5 + 0.25 and 0.5 - 0.25.
    vignette.SetCenterPos({view.center().x + view.width / 4, view.center().y - view.height / 4});
    harness.Step();
    EXPECT_NEAR(vignette.GetUvPos().x, 0.75f, 1e-5f);
    EXPECT_NEAR(vignette.GetUvPos().y, 0.25f, 1e-5f);
    EXPECT_EQ(material->GetVector("_Vignette_Center"), Vector4(vignette.GetUvPos(), 0, 0));
}

TEST(NBVignetteComponentTest, WithItsCameraGoneTheFramePassesThrough) {
    ShotContent content(ShotContent::Effect::Vignette);
    Harness harness(ShotOptions(content));
    harness.Step();
    engine::GameObject& cameraObject = *harness.Find("Main Camera");
    auto& vignette = *cameraObject.GetComponent<NBVignetteComponent>();
    // The handler is called directly, with targets of its own, so the result can be read from
    // `destination`. The first call shows that the material is set while the camera exists.
    engine::RenderTarget source{540, 960}, destination{540, 960};
    vignette.OnRenderImage(source, destination);
    EXPECT_EQ(destination.material, vignette.GetMaterial());
    engine::Object::Destroy(cameraObject.GetComponent<engine::Camera>());
    harness.Step();
    // Resets the target, so that a material seen afterwards can only come from the second call.
    destination = {540, 960};
    vignette.OnRenderImage(source, destination);
    EXPECT_EQ(destination.material, nullptr) << "the camera reference is empty: nothing to project the centre with";
    EXPECT_EQ(destination.width, 540);
}

TEST(NBBloomComponentTest, KeepsItsParametersAndPassesTheFrameThrough) {
    ShotContent content(ShotContent::Effect::Bloom);
    Harness harness(ShotOptions(content));
    harness.Step();
    auto& bloom = *harness.Find("Main Camera")->GetComponent<NBBloomComponent>();
    EXPECT_FLOAT_EQ(bloom.intensity, 0.7f);
    EXPECT_FLOAT_EQ(bloom.threshold, 0.9f);
    const auto& effects = engine::RenderSystem::Current()->GetDrawList().GetEffects();
    // The bloom still takes its place in the list, though it hands over no material.
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0].material, nullptr) << "copied unchanged";
    EXPECT_EQ(effects[0].sourceId, bloom.GetInstanceID());
}

#if ESCAPE_WITH_SDL

using testing_support::Pixel;

// An offscreen screenshot of the content's scene after two frames, drawn by the SDL
// backend on its memory surface.
class Shot {
public:
    // An early return leaves m_Image empty and Valid() false, which is why the tests assert
    // Valid() before reading a pixel. `logs` is declared first and so destroyed last: it also
    // covers diagnostics from the shutdown of the engine and the backend.
    explicit Shot(const ShotContent& content) {
        testing_support::LogCapture logs;
        auto backend = engine::SdlBackend::Create({540, 960, true});
        if (!backend) {
            ADD_FAILURE() << "no offscreen SDL surface";
            return;
        }
        engine::EngineOptions options;
        options.contentRoot = content.Path();
        options.persistentDataPath = m_Folder.Path() / "data";
        auto game = engine::Engine::Create(options, *backend);
        if (!game) {
            ADD_FAILURE() << "the engine did not start on " << content.Path();
            return;
        }
        Nimbo::InstallFramework(*game);
        Nimbo::RegisterScreenWidgetTypes();
        // The backend draws from a list that the engine owns, so it gets the pointer before the
        // first frame, and the screenshot is taken before the engine goes.
        backend->SetDrawList(&game->GetModule<engine::RenderSystem>()->GetDrawList());
        EXPECT_TRUE(game->GetRuntime().Boot("Shot"));
        game->GetRuntime().RunFrames(2);
        const fs::path file = m_Folder.Path() / "shot.png";
        EXPECT_TRUE(backend->SaveScreenshot(file));
        game.reset();
        m_Image = std::make_unique<testing_support::ScreenshotImage>(file);
        EXPECT_TRUE(m_Image->Loaded()) << m_Image->LoadError();
    }

    // The size is part of the check because SamePixels and the probes use fixed coordinates up to
    // (539, 959).
    bool Valid() const { return m_Image && m_Image->Loaded() && m_Image->Width() == 540 && m_Image->Height() == 960; }
    // x, y from the top left of the picture.
    Pixel At(int x, int y) const { return m_Image->At(x, y); }
    const testing_support::ScreenshotImage& Image() const { return *m_Image; }
    bool SamePixels(const Shot& other) const {
        for (int y = 0; y < 960; ++y) {
            for (int x = 0; x < 540; ++x) {
                const Pixel a = At(x, y), b = other.At(x, y);
                if (a.r != b.r || a.g != b.g || a.b != b.b) return false;
            }
        }
        return true;
    }

private:
    testing_support::TempFolder m_Folder{"escape-ui2-shot-out"};
    std::unique_ptr<testing_support::ScreenshotImage> m_Image;
};

void ExpectPixel(const Shot& shot, int x, int y, Pixel expected, int tolerance, const char* what) {
    testing_support::ExpectPixelNear(shot.Image(), x, y, expected, tolerance, what);
}

// From 0 for black to 765 for white, so that the fade can be compared by one number.
int Brightness(Pixel p) { return p.r + p.g + p.b; }

constexpr Pixel kWhite{255, 255, 255};
constexpr Pixel kRed{255, 0, 0};

TEST(VignetteScreenshotTest, CornersDarkenTowardTheColourAndTheCentreStaysUntouched) {
    // Black, centred on the middle of the screen (270, 480); clear within 0.5 screen
    // heights (480 px), fully black beyond 0.55 (528 px). The corners are 551 px away.
    ShotContent content(ShotContent::Effect::Vignette, {{0, 0, 0, 1}, {0, 0}, 1, 0.05f});
    Shot shot(content);
    ASSERT_TRUE(shot.Valid());
    ExpectPixel(shot, 270, 480, kWhite, 0, "centre");
    // With tolerance 0 this point and the next must be exactly white: 470 and 269 pixels are
    // inside the clear 480.
    ExpectPixel(shot, 270, 10, kWhite, 0, "top edge, 470 px from the centre");
    ExpectPixel(shot, 539, 480, kWhite, 0, "right edge");
    ExpectPixel(shot, 539, 959, {0, 0, 0}, 2, "bottom-right corner");
    ExpectPixel(shot, 539, 0, {0, 0, 0}, 2, "top-right corner");
    ExpectPixel(shot, 30, 30, kRed, 0, "the overlay UI is drawn after the camera's effects");
    // Along the diagonal to the bottom-right corner: untouched, then darker step by step.
    const Vector2 toCorner = Vector2(269.5f, 479.5f) / std::sqrt(269.5f * 269.5f + 479.5f * 479.5f);
    // The pixel at a distance from the centre along the unit vector `toCorner`, rounded to the
    // nearest: 504 gives (517, 919).
    auto onDiagonal = [&](float distance) {
        return shot.At(static_cast<int>(std::lround(270 + toCorner.x * distance)), static_cast<int>(std::lround(480 + toCorner.y * distance)));
    };
    EXPECT_EQ(Brightness(onDiagonal(470)), 3 * 255);
    int previous = Brightness(onDiagonal(482));
    // Checks 492, 502 and 512. Full black begins at 528, where neighbours are equal and the strict
    // comparison would fail.
    for (float d = 492; d <= 520; d += 10) {
        const int now = Brightness(onDiagonal(d));
        EXPECT_LT(now, previous) << "darker at " << d << " px than 10 px nearer";
        previous = now;
    }
    // 504 is the middle of the fade from 480 to 528, where half of the white is left: 127.5. The
    // fade loses up to about 8 levels per pixel here, so rounding to a whole pixel calls for a
    // wide tolerance.
    ExpectPixel(shot, static_cast<int>(std::lround(270 + toCorner.x * 504)), static_cast<int>(std::lround(480 + toCorner.y * 504)),
                {128, 128, 128}, 20, "half way through the smooth edge");
}

TEST(VignetteScreenshotTest, CentreColourIntensityAndSmoothnessShapeTheVignette) {
    struct Case {
        const char* what;
        VignetteSettings settings;
        struct Probe {
            int x, y;  // from the top left
            Pixel expected;
            const char* where;
        };
        Probe probes[4];
    };
    const Pixel blue{51, 102, 204};
    // The expected greys follow from the distance in screen heights. In the last case the clear
    // radius is 0 and the fade 1 wide, and the values fit a smoothstep: at 0.2 it is 3 * 0.04 - 2
    // * 0.008 = 0.104, leaving 0.896 * 255 = 228. At 0.5 half is left, 128. Half-transparent black
    // likewise leaves 128 once the fade is complete.
    const Case cases[] = {
        // Centre (1, 1) in the world is (370, 380) from the top left; clear within 288 px.
        {"off-centre, blue, intensity 1.2",
         {{0.2f, 0.4f, 0.8f, 1}, {1, 1}, 1.2f, 0.02f},
         {{370, 380, kWhite, "centre"},
          {120, 380, kWhite, "250 px left of the centre"},
          {370, 730, blue, "350 px below the centre"},
          {539, 959, blue, "corner"}}},
        {"half-transparent black",
         {{0, 0, 0, 0.5f}, {0, 0}, 1, 0.01f},
         {{270, 480, kWhite, "centre"}, {539, 959, {128, 128, 128}, "corner"}, {0, 959, {128, 128, 128}, "corner"},
          {270, 100, kWhite, "380 px above the centre"}}},
        {"intensity -0.01 clears the whole screen",
         {{0, 0, 0, 1}, {0, 0}, -0.01f, 0.01f},
         {{0, 0, kWhite, "corner"}, {539, 959, kWhite, "corner"}, {539, 0, kWhite, "corner"}, {0, 959, kWhite, "corner"}}},
        {"intensity 1.5 closes it to the centre; a wide smoothness lightens the way out",
         {{0, 0, 0, 1}, {0, 0}, 1.5f, 1},
         {{270, 480, kWhite, "centre"}, {270, 288, {228, 228, 228}, "0.2 screen heights out"},
          {270, 0, {128, 128, 128}, "0.5 screen heights out"}, {539, 959, {100, 100, 100}, "corner, 0.57 out"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShotContent content(ShotContent::Effect::Vignette, c.settings);
        Shot shot(content);
        ASSERT_TRUE(shot.Valid());
        for (const auto& probe : c.probes) ExpectPixel(shot, probe.x, probe.y, probe.expected, 3, probe.where);
    }
}

TEST(VignetteScreenshotTest, BloomPassesTheFrameThroughUnchanged) {
    ShotContent plain(ShotContent::Effect::None);
    ShotContent bloomed(ShotContent::Effect::Bloom);
    Shot without(plain);
    Shot with(bloomed);
    ASSERT_TRUE(without.Valid());
    ASSERT_TRUE(with.Valid());
    // The probes make sure that the picture shows the scene, since two blank pictures would also
    // pass the whole-image comparison.
    ExpectPixel(with, 30, 30, kRed, 0, "overlay square");
    ExpectPixel(with, 539, 959, kWhite, 0, "corner");
    EXPECT_TRUE(with.SamePixels(without));
}

#endif

}  // namespace
