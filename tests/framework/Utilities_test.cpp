/*
 * Exercises the small helpers that other code builds on: text timing, angles, language codes,
 * state switching, number parsing, curve points, component lookup, shared instances and the
 * template cache. Many tests are tables of input and expected result run through one loop, with
 * the input streamed into the failure message. Tests that need objects, logs or frames first build
 * a runtime, harness or engine as a local, so it ends with the test body. State that outlives a
 * test is put back: the shared-instance tests clear theirs in the fixture's destructor, while the
 * pointer query and the debug switch are reset by hand.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/LMHelpUtils.h"
#include "framework/NBSingleton.h"
#include "framework/QDebug.h"
#include "framework/ResoucesManager.h"
#include "framework/SharedInstances.h"
#include "framework/Singleton.h"
#include "framework/SingletonComponent.h"
#include "framework/Utils.h"
#include "support/BareRuntime.h"
#include "support/Harness.h"
#include "support/TempFolder.h"

using Lumo::LMHelpUtils;
using Qiro::Utils;

namespace {

// The reset sits in the destructor because gtest destroys the fixture even when an ASSERT has left
// the body early. Locals of the body, such as a BareRuntime, are already gone by then.
class ResetShared : public ::testing::Test {
protected:
    ~ResetShared() override { Nimbo::SharedInstances::ResetAll(); }
};

TEST(UtilsTest, ReadingTimeCountsVisibleCharacters) {
    // Counting stops at '<' or at a space and resumes after the next '>'. So "ab cd" counts only a
    // and b, while "ab cd>ef" counts a, b, e and f, which makes 4. A '>' with nothing open is
    // itself not counted, as "a>b" shows.
    const std::pair<const char*, int> cases[] = {
        {"<b>ab</b>", 2}, {"ab cd", 2}, {"", 0},   {"书房里", 3}, {"a>b", 2},
        {"<color=#ffffff>x</color>", 1}, {"a<b", 1}, {"ab cd>ef", 4},
        // Counted in 16-bit units: a character beyond the first 65536 counts twice.
        {"\xF0\x9F\x98\x80", 2}, {"a\xF0\xA0\x80\x80" "b", 4}, {"\xC3\xA9t\xC3\xA9", 3},
    };
    for (auto [line, counted] : cases) {
        // Each counted unit is worth 0.05, so "<b>ab</b>" gives 0.1.
        EXPECT_FLOAT_EQ(Utils::GetTimeByStr(line), static_cast<float>(counted) * 0.05f) << line;
    }
}

TEST(UtilsTest, SlideAngleIsNegativeCounterClockwise) {
    struct Case {
        engine::Vector3 center, previous, current;
        float degrees;
    };
    // The sign is the reverse of the usual mathematical one: turning from +x to +y gives -90. A
    // half turn has no direction of its own and is expected as +180, and a point lying on the
    // centre gives 0 instead of NaN.
    const Case cases[] = {
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, -90},     // counter-clockwise
        {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, 90},      // clockwise
        {{2, 3, 0}, {3, 3, 0}, {2, 4, 0}, -90},     // about another centre
        {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, 0},       // same direction
        {{0, 0, 0}, {1, 0, 0}, {-1, 0, 0}, 180},    // opposite
        {{0, 0, 0}, {1, 0, 0}, {1, -1, 0}, 45},
        {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, 0},       // no radius
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Utils::GetRotateAngleBySlide(c.center, c.previous, c.current), c.degrees, 1e-3f)
            << c.previous.x << "," << c.previous.y << " -> " << c.current.x << "," << c.current.y;
    }
}

TEST(UtilsTest, LanguageTextsFallBackToEnglish) {
    const std::map<std::string, std::string> texts{{"zh-cn", "钥匙"}, {"en", "Key"}};
    EXPECT_EQ(Utils::GetLang("zh-cn", texts), "钥匙");
    EXPECT_EQ(Utils::GetLang("ko", texts), "Key");
    // With neither the asked key nor "en" in the map the result is an empty string, not an error.
    EXPECT_EQ(Utils::GetLang("ko", std::map<std::string, std::string>{}), "");
}

TEST(UtilsTest, SystemLanguageCodes) {
    using L = engine::SystemLanguage;
    // The codes are literal keys: Japanese is "jp", not the ISO "ja". Chinese with no script named
    // counts as simplified, and languages such as French end at "en".
    const std::pair<L, const char*> cases[] = {{L::Chinese, "zh-cn"}, {L::ChineseSimplified, "zh-cn"}, {L::ChineseTraditional, "zh-hk"},
                                               {L::Japanese, "jp"},   {L::Korean, "ko"},               {L::English, "en"},
                                               {L::French, "en"},     {L::Unknown, "en"}};
    for (auto [language, code] : cases) EXPECT_EQ(LMHelpUtils::LanguageCode(language), code);
    engine::RuntimeSettings settings;
    // The language has to be set before the runtime is built, since the runtime is constructed
    // from these settings.
    settings.language = L::ChineseTraditional;
    testing_support::BareRuntime runtime(settings);
    EXPECT_EQ(LMHelpUtils::SystemLanguage(), "zh-hk");
}

TEST(UtilsTest, TheLanguageCodeFollowsALanguageChangeWhileTheGameRuns) {
    testing_support::TempFolder content;
    content.Write("ProjectSettings.json", R"({"identifier": "com.test.language", "scenes": []})");
    testing_support::Harness harness({.content = content.Path(), .boot = false, .language = engine::SystemLanguage::Korean});
    EXPECT_EQ(LMHelpUtils::SystemLanguage(), "ko");
    ASSERT_NE(engine::Localization::Current(), nullptr);
    // The harness still has Korean as its start language, so "jp" below can only come from the
    // current Localization, which therefore takes precedence.
    ASSERT_TRUE(engine::Localization::Current()->SetLanguage("jp"));
    EXPECT_EQ(LMHelpUtils::SystemLanguage(), "jp");
}

// A machine with the operations ChangeFSMState uses.
struct FakeMachine {
    // Kept apart so that a test can tell a real switch, which changes active, from a redirect,
    // which changes start.
    std::string active, start;
    bool initialized = false;
    // Counts calls, because setting the same state twice would leave active looking unchanged.
    int switches = 0;
    const std::string& GetActiveStateName() const { return active; }
    bool IsInitialized() const { return initialized; }
    void SetState(const std::string& state) {
        active = state;
        ++switches;
    }
    void SetStartState(const std::string& state) { start = state; }
};

TEST(UtilsTest, ChangeFSMStateSwitchesStartedMachinesAndRedirectsTheOthers) {
    // Aggregate initialization fills active, start and initialized in declaration order, and
    // switches keeps its 0. Reordering the fields would change what these machines mean.
    FakeMachine started{"S_Idle", "S_Idle", true};
    LMHelpUtils::ChangeFSMState(&started, "S_Win");
    EXPECT_EQ(started.active, "S_Win");
    EXPECT_EQ(started.start, "S_Idle");
    LMHelpUtils::ChangeFSMState(&started, "S_Win");
    EXPECT_EQ(started.switches, 1) << "already in the state: nothing";

    FakeMachine waiting{"", "S_Idle", false};
    LMHelpUtils::ChangeFSMState(&waiting, "S_Enter");
    EXPECT_EQ(waiting.start, "S_Enter");
    EXPECT_EQ(waiting.switches, 0);

    testing_support::LogCapture logs;
    // The template argument is spelled out because a bare nullptr has no pointee type to deduce it
    // from.
    LMHelpUtils::ChangeFSMState<FakeMachine>(nullptr, "S_Win");
    EXPECT_EQ(logs.Count("no state machine"), 1);
}

TEST(UtilsTest, SmallHelpers) {
    EXPECT_EQ(Utils::MathfAbs(-2.5f), 2.5f);
    EXPECT_EQ(Utils::MathfAbs(-3), 3);
    EXPECT_EQ(Utils::MathfAbs(4.0), 4.0);
    const std::vector<int> original{1, 2, 3};
    std::vector<int> copy = Utils::GetDepthCopy(original);
    copy[0] = 9;
    EXPECT_EQ(original[0], 1);
}

TEST(UtilsTest, NumbersFromText) {
    struct Case {
        const char* text;
        std::vector<int> numbers;
        int last;
    };
    // Each run of digits becomes one number, and last is the final one, or -1 when there is none.
    // Signs and decimal points only separate runs: "-5 and 6" gives 5 and 6, and "1.25" gives 1
    // and 25.
    const Case cases[] = {
        {"a12b3", {12, 3}, 3},      {"Item_007", {7}, 7},   {"no digits", {}, -1}, {"", {}, -1},
        {"-5 and 6", {5, 6}, 6},    {"1.25", {1, 25}, 25},  {"42", {42}, 42},
        {"99999999999 then 8", {8}, 8},  // a run too long for an int is left out
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::GetNumFromString(c.text), c.numbers) << c.text;
        EXPECT_EQ(Utils::GetNumByStr(c.text), c.last) << c.text;
    }
    // The numbers are joined without a separator, so the text can't be split back: {12, 0, 3}
    // would also give "1203". Minus signs are kept.
    EXPECT_EQ(Utils::GetStrByIntArray({1, 20, 3}), "1203");
    EXPECT_EQ(Utils::GetStrByIntArray({}), "");
    EXPECT_EQ(Utils::GetStrByIntArray({-1, 0}), "-10");
}

TEST(UtilsTest, CurvePointsAndDirections) {
    const engine::Vector3 origin{0, 0, 5}, target{4, 0, 7}, control{2, 4, 1};
    const std::vector<engine::Vector3> points = Utils::GetBersaier2(4, origin, target, control);
    // Four steps give five points of the quadratic curve. At t = 0.25, x is 0.375 * 2 + 0.0625 * 4
    // = 1 and y is 0.375 * 4 = 1.5. Computed points lie at z = 0 whatever the inputs' depth, while
    // the last is the target itself, with its z of 7.
    const std::vector<engine::Vector3> expected{{0, 0, 0}, {1, 1.5f, 0}, {2, 2, 0}, {3, 1.5f, 0}, target};
    // An ASSERT, because the loop below indexes both vectors by the size of one.
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(glm::length(points[i] - expected[i]), 0, 1e-5f) << "point " << i;
    }
    // Zero steps leave just the target, without dividing by the count.
    EXPECT_EQ(Utils::GetBersaier2(0, origin, target, control), std::vector<engine::Vector3>{target});

    // Eight sectors of 45 degrees are centred on 0, 45, 90 and so on, and each owns its lower
    // edge: 22.4 is still 1, but 22.5 is 2. Angles wrap first, so -23 becomes 337 and falls in 8,
    // while -22.5 becomes 337.5 and falls in 1.
    const std::pair<float, int> angles[] = {{0, 1},    {22.4f, 1}, {22.5f, 2},  {45, 2},    {90, 3},   {135, 4}, {180, 5},
                                            {225, 6},  {270, 7},   {315, 8},    {337.4f, 8}, {337.5f, 1}, {-22.5f, 1},
                                            {-23, 8},  {-90, 7},   {360, 1},    {720 + 90, 3}};
    for (const auto& [angle, direction] : angles) EXPECT_EQ(Utils::GetDirByAngle(angle), direction) << angle;
    // Angles that can't be wrapped give 0, which is outside the valid directions 1 to 8.
    EXPECT_EQ(Utils::GetDirByAngle(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(Utils::GetDirByAngle(std::numeric_limits<float>::infinity()), 0);
}

TEST(UtilsTest, PointerOverUIAsksTheInstalledQuery) {
    EXPECT_FALSE(Utils::IsInputOverUGUI()) << "no raycasters installed: nothing is under the pointer";
    bool overUI = true;
    // The lambda captures by reference, so changing overUI below alters the answer without
    // installing the query again.
    Utils::SetPointerOverUIQuery([&] { return overUI; });
    EXPECT_TRUE(Utils::IsInputOverUGUI());
    overUI = false;
    EXPECT_FALSE(Utils::IsInputOverUGUI());
    // The query refers to a local of this test and must not stay installed after it returns.
    Utils::SetPointerOverUIQuery(nullptr);
}

class AddedOnce : public engine::Component {};

TEST(UtilsTest, AddMissComponmentAddsOnlyWhenMissing) {
    testing_support::BareRuntime runtime;
    engine::GameObject& go = engine::GameObject::Create("NBDirectorGo");
    AddedOnce& first = Utils::AddMissComponment<AddedOnce>(go);
    AddedOnce& second = Utils::AddMissComponment<AddedOnce>(go);
    EXPECT_EQ(&first, &second);
    std::vector<AddedOnce*> all;
    // Equal addresses alone would miss a second component that was added but not returned, so the
    // components are counted too.
    go.GetComponents(all);
    EXPECT_EQ(all.size(), 1u);
}

TEST(UtilsTest, QDebugDiscardsUnlessEnabled) {
    testing_support::BareRuntime runtime;
    engine::GameObject& go = engine::GameObject::Create("Dial");
    Qiro::QDebug::LogError("dial out of range", &go);
    EXPECT_EQ(runtime.Logs().Records().size(), 0u);
    Qiro::QDebug::SetEnabled(true);
    Qiro::QDebug::LogWarning("dial out of range", &go);
    // Switched off before the ASSERT, which could leave the test early and keep logging enabled
    // for later tests.
    Qiro::QDebug::SetEnabled(false);
    // One record, not two: the earlier error was dropped, not held back until logging was enabled.
    ASSERT_EQ(runtime.Logs().Records().size(), 1u);
    EXPECT_EQ(runtime.Logs().Records()[0].channel, engine::LogChannel::Debug);
    EXPECT_EQ(runtime.Logs().Records()[0].text, "dial out of range ('Dial')");
}

struct Counted : Nimbo::NBSingleton<Counted> {
    // Atomic, so that the count stays right even if several threads were to construct an instance
    // at once.
    static inline std::atomic<int> constructed{0};
    Counted() { ++constructed; }
};
struct Service : Qiro::Singleton<Service> {
    int value = 0;
};

using SharedInstanceTest = ResetShared;

TEST_F(SharedInstanceTest, OneInstanceEvenWhenManyThreadsAskFirst) {
    // The counter is static and isn't part of the instance, so resetting the shared instances
    // doesn't bring it back to zero.
    Counted::constructed = 0;
    std::vector<std::thread> threads;
    // Sized before the threads start. Each thread writes only its own element, so no lock is
    // needed, but growing the vector meanwhile would move the elements.
    std::vector<Counted*> seen(8, nullptr);
    for (std::size_t i = 0; i < seen.size(); ++i) threads.emplace_back([&seen, i] { seen[i] = &Counted::SP(); });
    // Joining makes the writes to seen visible here, so the checks must come after it.
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(Counted::constructed, 1);
    for (Counted* instance : seen) EXPECT_EQ(instance, seen[0]);
}

TEST_F(SharedInstanceTest, TeardownReleasesEveryInstanceAndTheNextRunStartsClean) {
    Service::Instance().value = 5;
    EXPECT_TRUE(Service::HasInstance());
    Nimbo::SharedInstances::ResetAll();
    // Asked before Instance(), which would create a new instance and hide whether the old one had
    // been released.
    EXPECT_FALSE(Service::HasInstance());
    EXPECT_EQ(Service::Instance().value, 0);
}

struct GuideCtrl : Qiro::SingletonComponent<GuideCtrl> {};

TEST_F(SharedInstanceTest, TheLastComponentCreatedIsTheInstanceAndAGoneOneLeavesItEmpty) {
    testing_support::BareRuntime runtime;
    EXPECT_EQ(GuideCtrl::Instance(), nullptr);
    GuideCtrl& first = engine::GameObject::Create("Guide1").AddComponent<GuideCtrl>();
    EXPECT_EQ(GuideCtrl::Instance(), &first);
    engine::GameObject& secondObject = engine::GameObject::Create("Guide2");
    GuideCtrl& second = secondObject.AddComponent<GuideCtrl>();
    EXPECT_EQ(GuideCtrl::Instance(), &second);
    EXPECT_FALSE(first.IsDestroying()) << "the earlier one stays alive";
    engine::Object::Destroy(&secondObject);
    // Destroy is followed by a step before the check, giving the removal a frame to complete.
    runtime.Step();
    EXPECT_EQ(GuideCtrl::Instance(), nullptr) << "the published component is gone; the first is not re-published";
}

TEST_F(SharedInstanceTest, TheItemDragLayerIsEmptyOnceItsObjectIsGone) {
    testing_support::BareRuntime runtime;
    engine::GameObject& layer = engine::GameObject::Create("BagPanel");
    // The layer is set as a transform, and once its object is destroyed the getter must return
    // null, not a dangling pointer.
    LMHelpUtils::SetItemDragLayer(&layer.GetTransform());
    EXPECT_EQ(LMHelpUtils::GetItemDragLayer(), &layer.GetTransform());
    engine::Object::Destroy(&layer);
    runtime.Step();
    EXPECT_EQ(LMHelpUtils::GetItemDragLayer(), nullptr);
}

TEST_F(SharedInstanceTest, TheResourceCacheKeepsLoadedTemplatesAndRetriesMissingOnes) {
    testing_support::TempFolder content("escape-content");
    content.Write("ProjectSettings.json", R"({"scenes": []})");
    content.Write("Prefabs/Door.json", R"({"name": "Door"})");
    // The folder, backend and log capture are declared before the engine, so they are destroyed
    // after it.
    engine::HeadlessBackend backend;
    testing_support::LogCapture logs;
    engine::EngineOptions options;
    options.contentRoot = content.Path();
    options.persistentDataPath = content.Path() / "data";
    auto game = engine::Engine::Create(options, backend);
    ASSERT_TRUE(game);
    Qiro::ResoucesManager& resources = Qiro::ResoucesManager::Instance();
    // The path is given without its extension: "Prefabs/Door" finds Prefabs/Door.json.
    const engine::Template* door = resources.LoadTemplate("Prefabs/Door");
    ASSERT_NE(door, nullptr);
    // The same pointer and a cache size of 1 show that the second call added no new entry.
    EXPECT_EQ(resources.LoadTemplate("Prefabs/Door"), door);
    EXPECT_EQ(resources.GetTemplateCache().size(), 1u);
    logs.Expect("nothing found at 'Prefabs/Window'");
    EXPECT_EQ(resources.LoadTemplate("Prefabs/Window"), nullptr);
    EXPECT_EQ(resources.GetTemplateCache().count("Prefabs/Window"), 0u) << "a missing resource is not cached here";
}

}  // namespace
