/*
 * Feeds touches, keys and mouse events into a headless backend and checks what Input reports; it
 * also checks which addresses OpenURL takes and how locale strings map to languages. What a test
 * sends to the backend is read through Input after the next Step, so each test sends first, steps,
 * then reads. Edges such as Began or key down hold for one frame, and a further Step moves them
 * on. The language tests need no runtime and call the parser directly.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "support/BareRuntime.h"

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;

namespace {

class InputTest : public ::testing::Test {
protected:
    testing_support::BareRuntime engine;
    // Bound from engine, so it must be declared after it: members are initialised in the order of
    // their declaration.
    engine::HeadlessBackend& backend = engine.Backend();
};

}  // namespace

TEST_F(InputTest, TouchGoesThroughItsPhasesAndATapWithinOneFrameIsNotLost) {
    // Press and release both arrive before the first step. Keeping only the latest state would
    // lose the tap, so the touch shows Began in one frame, Ended in the next, and is gone in the
    // third.
    backend.TouchDown(3, {10, 20});
    backend.TouchUp(3, {10, 20});
    engine.Step();
    ASSERT_EQ(Input::GetTouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    engine.Step();
    ASSERT_EQ(Input::GetTouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    engine.Step();
    EXPECT_EQ(Input::GetTouchCount(), 0);

    backend.TouchDown(0, {0, 0});
    engine.Step();
    // The first step gives Began; this one, with no movement sent, gives Stationary.
    engine.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    backend.TouchMove(0, {5, 0});
    engine.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is the way moved since the last frame, here from (0, 0) to (5, 0).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, engine::Vector2(5, 0));
    backend.TouchCancel(0, {5, 0});
    engine.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
}

TEST_F(InputTest, WithMultiTouchOffOnlyTheFirstFingerIsReported) {
    Input::SetMultiTouchEnabled(false);
    backend.TouchDown(0, {1, 1});
    backend.TouchDown(1, {2, 2});
    engine.Step();
    ASSERT_EQ(Input::GetTouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // The second finger was tracked all along and merely hidden: it shows up after the switch
    // without a new TouchDown.
    Input::SetMultiTouchEnabled(true);
    engine.Step();
    EXPECT_EQ(Input::GetTouchCount(), 2);
}

TEST_F(InputTest, KeysAndMouseButtonsHaveFrameEdges) {
    // One PressKey stands for press and release. The key is down in the first frame and up in the
    // second, with no release sent by the test.
    backend.PressKey(KeyCode::Escape);
    engine.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    // The named button "Cancel" follows the Escape key.
    EXPECT_TRUE(Input::GetButtonDown("Cancel"));
    engine.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));

    // Without touch the backend counts as having a mouse, though the test does not ask for one.
    backend.SetTouchDevice(false);
    backend.MouseMove({30, 40});
    backend.MouseButton(0, true);
    engine.Step();
    EXPECT_TRUE(Input::IsMousePresent());
    EXPECT_FALSE(Input::IsTouchSupported());
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::GetMousePosition(), engine::Vector3(30, 40, 0));
    // Unlike PressKey, this holds the key down. Nothing new is sent for the mouse, so its button
    // stays held while its down edge passes.
    backend.Key(KeyCode::RightArrow, true);
    engine.Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    // The raw axis is at its full value in the very frame the key goes down, with no ramp.
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
}

TEST_F(InputTest, ATouchDeviceCanHaveAMouseAttached) {
    engine.Step();
    EXPECT_TRUE(Input::IsTouchSupported());
    EXPECT_FALSE(Input::IsMousePresent());
    // Attaching a mouse must not switch touch off; the two are reported independently.
    backend.SetMousePresent(true);
    backend.MouseButton(0, true);
    engine.Step();
    EXPECT_TRUE(Input::IsTouchSupported());
    EXPECT_TRUE(Input::IsMousePresent());
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
}

TEST_F(InputTest, OpenUrlTakesOnlyWebAndMailAddresses) {
    EXPECT_TRUE(engine::Application::OpenURL("https://example.org/privacy"));
    engine.Logs().Expect("OpenURL: refused");
    for (const char* url : {"file:///etc/passwd", "--help", "javascript:alert(1)", ""}) {
        EXPECT_FALSE(engine::Application::OpenURL(url)) << url;
    }
    // A refused address must not reach the backend either, so the list holds just the one accepted
    // above.
    EXPECT_EQ(backend.GetOpenedURLs(), (std::vector<std::string>{"https://example.org/privacy"}));
}

TEST(SystemLanguageTest, LocalesAndNamesMapToLanguages) {
    using engine::SystemLanguage;
    // The inputs mix locale names with an encoding suffix, tags with a hyphen and plain language
    // names in different case. "C" counts as English, and a code that is not known gives Unknown.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified}, {"zh_TW", SystemLanguage::ChineseTraditional},
        {"zh-HK", SystemLanguage::ChineseTraditional},      {"ja_JP.UTF-8", SystemLanguage::Japanese},
        {"ko_KR", SystemLanguage::Korean},                  {"en_US.UTF-8", SystemLanguage::English},
        {"C", SystemLanguage::English},                     {"Japanese", SystemLanguage::Japanese},
        {"chinesetraditional", SystemLanguage::ChineseTraditional}, {"xx_YY", SystemLanguage::Unknown},
    };
    for (const auto& [text, language] : cases) EXPECT_EQ(engine::ParseSystemLanguage(text), language) << text;
}

TEST(SystemLanguageTest, ChineseLocalesGoByTheirScriptThenByTheirRegion) {
    using engine::SystemLanguage;
    constexpr SystemLanguage kTraditional = SystemLanguage::ChineseTraditional;
    constexpr SystemLanguage kSimplified = SystemLanguage::ChineseSimplified;
    // A script tag beats the region: "ZH-HANT-CN" is traditional despite CN, and "zh-Hans-HK" is
    // simplified despite HK. Without a script, TW and MO mean traditional, while SG, CN or no
    // region mean simplified. Letter case, the separator and endings such as "@euro" make no
    // difference.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"zh-Hant-TW", kTraditional}, {"zh_Hant_TW", kTraditional}, {"zh-Hant-HK", kTraditional},
        {"zh-Hant", kTraditional},    {"zh_TW", kTraditional},      {"zh_MO.UTF-8", kTraditional},
        {"ZH-HANT-CN", kTraditional}, {"zh_TW@euro", kTraditional}, {"zh-Hans-HK", kSimplified},
        {"zh-Hans", kSimplified},     {"zh_Hans_CN", kSimplified},  {"zh", kSimplified},
        {"zh_SG", kSimplified},       {"zh-CN", kSimplified},
    };
    for (const auto& [text, language] : cases) {
        // Comparing names makes a mismatch print readable languages, which bare enum values would
        // not.
        EXPECT_EQ(engine::SystemLanguageName(engine::ParseSystemLanguage(text)), engine::SystemLanguageName(language)) << text;
    }
}
