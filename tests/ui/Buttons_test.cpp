/*
 * Drives the button, toggle, grey-image and flip components through a running game. A test builds
 * its own Harness on the "Widgets" setup, looks up components by path with Get, sends touches or
 * calls setters, and steps frames to let them take effect. Results are then read from the
 * component, from what connected handlers noted, or from the draw list of the last frame. Tests
 * share no state, since each starts from a new Harness.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderFeatures.h"
#include "engine/widgets/Image.h"
#include "ui/NBButtonScale.h"
#include "ui/NBButtonToggle.h"
#include "ui/NBImageGray.h"
#include "ui/NBUIFlippable.h"
#include "ui/NBUIMaterial.h"
#include "UiTestSupport.h"

using testing_support::Harness;
using namespace ui_testing;

namespace {

// The path must lead to an object that has a T. Both expectations name the path, and the guard on
// `go` keeps a wrong path from being followed to its component.
template <class T>
T& Get(Harness& h, std::string_view path) {
    engine::GameObject* go = h.Find(path);
    EXPECT_NE(go, nullptr) << path;
    T* component = go ? go->GetComponent<T>() : nullptr;
    EXPECT_NE(component, nullptr) << path;
    return *component;
}

// Whether the object's picture was drawn grey in the last frame.
bool DrawnGrey(Harness& h, std::string_view path) {
    // The draw list holds what the last frame drew, so a caller that changes something has to step
    // before asking. An object that was not drawn is a failure in itself, which also covers
    // callers that expect false.
    const engine::DrawItem* item = DrawListOf(h).FindBySource(h.Find(path)->GetInstanceID());
    EXPECT_NE(item, nullptr) << path << " was not drawn";
    return item && item->material && engine::ShaderFeatures::DrawsGrey(*item->material);
}

// The press scales the button in its first frame, while the click is held back by one: if the
// release is handled in frame 7, the handler must run in frame 8 and in no other.
TEST(NBButtonScaleTest, GrowsWhilePressedAndReportsTheClickInTheFrameAfter) {
    Harness h(UiOptions("Widgets"));
    auto& button = Get<Nimbo::NBButtonScale>(h, "Canvas/Scale");
    std::vector<long long> clickFrames;
    button.onClick.Connect([&] { clickFrames.push_back(engine::Time::GetFrameCount()); });
    const engine::Vector2 at = h.ScreenPointOf("Canvas/Scale");

    h.TouchDown(at);
    h.Step();
    EXPECT_EQ(button.GetTransform().GetLocalScale(), engine::Vector3(1.2f, 1.2f, 1));
    EXPECT_TRUE(button.IsDown());
    h.TouchUp(at);
    h.Step();
    const long long clickedIn = engine::Time::GetFrameCount();
    EXPECT_EQ(button.GetTransform().GetLocalScale(), engine::Vector3(1, 1, 1));
    EXPECT_TRUE(clickFrames.empty()) << "not in the frame of the click";
    // Three frames, so that a repeated report would add a second entry and break the comparison.
    h.Step(3);
    EXPECT_EQ(clickFrames, (std::vector<long long>{clickedIn + 1}));
}

TEST(NBButtonScaleTest, ANonInteractableButtonIsGreyAndReactsToNothing) {
    Harness h(UiOptions("Widgets"));
    auto& off = Get<Nimbo::NBButtonScale>(h, "Canvas/Off");
    int clicks = 0;
    off.onClick.Connect([&] { ++clicks; });
    h.TouchDown(h.ScreenPointOf("Canvas/Off"));
    h.Step();
    EXPECT_EQ(off.GetTransform().GetLocalScale(), engine::Vector3(1, 1, 1));
    h.TouchUp(h.ScreenPointOf("Canvas/Off"));
    // Two frames are needed to show that nothing arrives: a click is reported in the frame after
    // the release, so one step would end too early.
    h.Step(2);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Get<engine::Image>(h, "Canvas/Off").GetMaterial()->GetShaderName(), Nimbo::NBUIMaterial::kShader);
    EXPECT_TRUE(DrawnGrey(h, "Canvas/Off")) << "content made it not interactable: grey from the start";
    EXPECT_FALSE(DrawnGrey(h, "Canvas/Scale"));

    off.SetInteractable(true);
    h.Step();
    EXPECT_FALSE(DrawnGrey(h, "Canvas/Off"));
    h.Tap(h.ScreenPointOf("Canvas/Off"));
    h.Step();
    EXPECT_EQ(clicks, 1);

    auto& scale = Get<Nimbo::NBButtonScale>(h, "Canvas/Scale");
    scale.SetInteractable(false);
    h.Step();
    EXPECT_TRUE(DrawnGrey(h, "Canvas/Scale"));
}

// The handler must run once per held frame, the first included, and stop with the event in `end`:
// ten held frames give 10, and five more after the release still give 10. Each case has its own
// Harness, because some endings leave the object or component switched off.
TEST(NBButtonScaleTest, LongPressFiresEveryHeldFrameUntilReleasedDisabledOrMadeNotInteractable) {
    struct Case {
        const char* name;
        int heldFrames;                                    // frames with the finger down before `end`
        std::function<void(Harness&, Nimbo::NBButtonScale&)> end;  // what ends the press
    };
    for (const Case& c : {
             Case{"released", 10, [](Harness& h, Nimbo::NBButtonScale&) { h.TouchUp(h.ScreenPointOf("Canvas/Long")); }},
             Case{"object disabled", 4, [](Harness&, Nimbo::NBButtonScale& b) { b.GetGameObject().SetActive(false); }},
             Case{"component disabled", 6, [](Harness&, Nimbo::NBButtonScale& b) { b.SetEnabled(false); }},
             Case{"made not interactable", 3, [](Harness&, Nimbo::NBButtonScale& b) { b.SetInteractable(false); }},
         }) {
        SCOPED_TRACE(c.name);
        Harness h(UiOptions("Widgets"));
        auto& button = Get<Nimbo::NBButtonScale>(h, "Canvas/Long");
        int fired = 0;
        button.onLongPress.Connect([&] { ++fired; });
        const engine::Vector2 at = h.ScreenPointOf("Canvas/Long");
        h.Step(2);
        EXPECT_EQ(fired, 0) << "nothing while not held";
        h.TouchDown(at);
        h.Step(c.heldFrames);
        EXPECT_EQ(fired, c.heldFrames);
        // Runs between frames, so the very next step must already be silent.
        c.end(h, button);
        h.Step(5);
        EXPECT_EQ(fired, c.heldFrames);
    }
}

TEST(NBButtonScaleTest, AButtonMadeNotInteractableWhileHeldShrinksBackOnRelease) {
    Harness h(UiOptions("Widgets"));
    auto& button = Get<Nimbo::NBButtonScale>(h, "Canvas/Scale");
    const engine::Vector2 at = h.ScreenPointOf("Canvas/Scale");
    h.TouchDown(at);
    h.Step();
    // The button is switched off between press and release. The release must still undo the scale,
    // or the button would stay at 1.2 and count as held.
    button.SetInteractable(false);
    h.TouchUp(at);
    h.Step();
    EXPECT_EQ(button.GetTransform().GetLocalScale(), engine::Vector3(1, 1, 1));
    EXPECT_FALSE(button.IsDown());
}

TEST(NBButtonScaleTest, LongPressSwitchedOnWhileEnabledTakesEffectAtOnce) {
    Harness h(UiOptions("Widgets"));
    auto& button = Get<Nimbo::NBButtonScale>(h, "Canvas/Scale");
    int fired = 0;
    button.onLongPress.Connect([&] { ++fired; });
    // Set while the component is already enabled, with no disabling and enabling in between.
    button.SetIsLongPress(true);
    h.TouchDown(h.ScreenPointOf("Canvas/Scale"));
    h.Step(3);
    EXPECT_EQ(fired, 3);
    // The finger stays down here, so the switch itself must end the firing.
    button.SetIsLongPress(false);
    h.Step(3);
    EXPECT_EQ(fired, 3);
}

TEST(NBButtonToggleTest, ClickFlipsShowsTheDisabledSpriteAndReportsValueThenClick) {
    Harness h(UiOptions("Widgets"));
    auto& toggle = Get<Nimbo::NBButtonToggle>(h, "Canvas/Toggle");
    auto& image = Get<engine::Image>(h, "Canvas/Toggle");
    std::vector<std::pair<std::string, bool>> events;
    toggle.onValueChange.Connect([&](bool v) { events.emplace_back("value", v); });
    toggle.onClick.Connect([&](bool v) { events.emplace_back("click", v); });
    // The disabled picture is laid over as an override, so the image's own sprite stays and must
    // be the active one again after the second tap.
    const engine::Sprite* own = image.GetSprite();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(image.GetActiveSprite(), own);

    h.TapObject("Canvas/Toggle");
    EXPECT_TRUE(toggle.isDisable());
    ASSERT_NE(image.GetOverrideSprite(), nullptr);
    EXPECT_EQ(image.GetOverrideSprite()->GetResourcePath(), "Pictures/Green");
    h.TapObject("Canvas/Toggle");
    EXPECT_EQ(image.GetActiveSprite(), own);
    EXPECT_EQ(events, (std::vector<std::pair<std::string, bool>>{{"value", true}, {"click", true}, {"value", false}, {"click", false}}));

    events.clear();
    // Two taps brought the value back to false, so this write changes nothing.
    toggle.SetIsDisable(false);
    EXPECT_TRUE(events.empty()) << "the value it already has fires nothing";
    toggle.SetIsDisable(true);
    EXPECT_EQ(events, (std::vector<std::pair<std::string, bool>>{{"value", true}})) << "no click when set by code";
    EXPECT_NE(image.GetOverrideSprite(), nullptr);

    events.clear();
    toggle.SetInteractable(false);
    h.TapObject("Canvas/Toggle");
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(toggle.isDisable());
}

TEST(NBImageGrayTest, DrawsItsImageGreyWhileIsGrayIsSet) {
    Harness h(UiOptions("Widgets"));
    h.Step();
    auto& gray = Get<Nimbo::NBImageGray>(h, "Canvas/Gray");
    EXPECT_TRUE(DrawnGrey(h, "Canvas/Gray"));
    EXPECT_EQ(Get<engine::Image>(h, "Canvas/Gray").GetMaterial()->GetShaderName(), Nimbo::NBUIMaterial::kShader);
    gray.SetIsGray(false);
    h.Step();
    EXPECT_FALSE(DrawnGrey(h, "Canvas/Gray"));
    gray.SetIsGray(true);
    h.Step();
    EXPECT_TRUE(DrawnGrey(h, "Canvas/Gray"));
}

TEST(NBUIFlippableTest, MirrorsTheGraphicsCornersAboutItsRectCentre) {
    using Corners = std::array<engine::Vector2, 4>;
    struct Case {
        bool horizontal, vertical;
        std::array<int, 4> from;  // which unflipped corner each corner lands on
    };
    // `from` is read as: flipped corner i lies where plain corner from[i] was. With both flips
    // corner 0 goes to 1 and then to 2, the opposite one. The case without a flip checks that the
    // component alone moves nothing.
    for (const Case& c : {Case{true, false, {1, 0, 3, 2}}, Case{false, true, {3, 2, 1, 0}}, Case{true, true, {2, 3, 0, 1}},
                          Case{false, false, {0, 1, 2, 3}}}) {
        SCOPED_TRACE(testing::Message() << "horizontal " << c.horizontal << ", vertical " << c.vertical);
        Harness h(UiOptions("Widgets"));
        h.Step();
        const int id = h.Find("Canvas/Flip")->GetInstanceID();
        // Copied before the flip, since the next step draws a new list.
        const Corners plain = DrawListOf(h).FindBySource(id)->corners;
        auto& flip = Get<Nimbo::NBUIFlippable>(h, "Canvas/Flip");
        flip.SetHorizontal(c.horizontal);
        flip.SetVertical(c.vertical);
        h.Step();
        const Corners flipped = DrawListOf(h).FindBySource(id)->corners;
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(flipped[i].x, plain[static_cast<std::size_t>(c.from[i])].x, 1e-3) << "corner " << i;
            EXPECT_NEAR(flipped[i].y, plain[static_cast<std::size_t>(c.from[i])].y, 1e-3) << "corner " << i;
        }
    }
}

}  // namespace

namespace {

TEST(NBButtonScaleTest, AButtonWhoseImageIsGoneStillWorks) {
    Harness h(UiOptions("Widgets"));
    h.Step();
    auto& button = Get<Nimbo::NBButtonScale>(h, "Canvas/Scale");
    // A Ref turns empty when its object is destroyed, which a plain reference could not show.
    const engine::Ref<engine::Image> image(&Get<engine::Image>(h, "Canvas/Scale"));
    engine::Object::Destroy(image.Get());
    h.Step();
    EXPECT_FALSE(image);
    // Switching interactable normally changes the grey of the image, which no longer exists; the
    // button must take both writes and keep its value.
    button.SetInteractable(false);
    button.SetInteractable(true);
    EXPECT_TRUE(button.interactable());
}

}  // namespace
