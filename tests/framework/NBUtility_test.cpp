/*
 * Checks the utility functions mostly through tables of input and expected output, so a new case
 * is usually one more row. The first tests need no scene; they cover language, files, time,
 * geometry, colours, text and random picks. The later fixture writes a small project into a
 * temporary folder and starts the harness on it, for the helpers that depend on scene objects,
 * rendering order or touches. There, input is fed first and takes effect with the next step.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <glm/gtc/constants.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/NBUtility.h"
#include "support/BareRuntime.h"
#include "support/CallRecorder.h"
#include "support/Harness.h"
#include "support/TempFolder.h"

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using Nimbo::NBUtility;

namespace {

constexpr float kPi = glm::pi<float>();

// Sets the time zone for the life of the object.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        // The old value is copied into a string because the pointer from getenv may no longer be
        // valid after setenv.
        if (const char* previous = std::getenv("TZ")) m_Previous = previous;
        setenv("TZ", zone, 1);
        // The C library reads TZ anew only when told to, so both the change and the restore end
        // with this call.
        tzset();
    }
    ~TimeZone() {
        // An unset variable is not the same as an empty one, so the missing value is remembered
        // and restored by unsetting.
        if (m_Previous) {
            setenv("TZ", m_Previous->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    // A copy would restore the old zone at its own end, while the original is still meant to be in
    // force.
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    std::optional<std::string> m_Previous;
};

TEST(NBUtilityTest, LanguageFilesTimeStampsAndSeeds) {
    using L = engine::SystemLanguage;
    const std::pair<L, bool> languages[] = {{L::Chinese, true},  {L::ChineseSimplified, true}, {L::ChineseTraditional, false},
                                            {L::Japanese, false}, {L::English, false},          {L::Unknown, false}};
    for (const auto& [language, chinese] : languages) {
        engine::RuntimeSettings settings;
        settings.language = language;
        // Lives for one pass of the loop, so each language gets a runtime of its own.
        testing_support::BareRuntime runtime(settings);
        EXPECT_EQ(NBUtility::IsChinese(), chinese) << engine::SystemLanguageName(language);
    }

    testing_support::TempFolder folder("escape-utility");
    folder.Write("Saves/UserData.Qiro", "x");
    // A folder that exists still gives false, as does the empty path.
    const std::pair<std::filesystem::path, bool> files[] = {{folder.Path() / "Saves/UserData.Qiro", true},
                                                            {folder.Path() / "Saves", false},
                                                            {folder.Path() / "Saves/Missing.Qiro", false},
                                                            {"", false}};
    for (const auto& [path, exists] : files) EXPECT_EQ(NBUtility::isFileExists(path), exists) << path;

    // The stamp is the UTC one moved by the local offset.
    const std::pair<const char*, long> zones[] = {{"UTC0", 0}, {"<+03>-3", 3 * 3600}, {"<-0530>5:30", -(5 * 3600 + 1800)}};
    // In a POSIX zone string the number is what must be added to local time to get UTC, so its
    // sign is reversed: "-3" means three hours ahead, or +10800 s, and "5:30" means 5.5 hours
    // behind, or -19800 s.
    for (const auto& [zone, offset] : zones) {
        TimeZone local(zone);
        // The clock is read before and after the call, so a second that ticks over in between
        // cannot fail the test.
        const std::int64_t before = static_cast<std::int64_t>(std::time(nullptr));
        const std::int64_t stamp = NBUtility::GetTimeStamp();
        const std::int64_t after = static_cast<std::int64_t>(std::time(nullptr));
        EXPECT_GE(stamp, before + offset) << zone;
        EXPECT_LE(stamp, after + offset) << zone;
    }

    std::set<int> seeds;
    for (int i = 0; i < 16; ++i) seeds.insert(NBUtility::GetRandomSeed());
    // The set drops repeats, so at least 13 different values among 16 draws are asked for, which
    // leaves room for three repeats.
    EXPECT_GT(seeds.size(), 12u) << "16 draws of 32 random bits hardly ever repeat";
}

TEST(NBUtilityTest, RotationsAndAngles) {
    struct Rotation {
        float radians;
        Vector2 point, pivot, expected;
    };
    // Positive angles turn counter-clockwise. Around (2, 2), the point (2, 3) lies at offset (0,
    // 1); a quarter turn makes that (-1, 0), which gives (1, 2).
    const Rotation rotations[] = {
        {kPi / 2, {1, 0}, {0, 0}, {0, 1}},  {-kPi / 2, {1, 0}, {0, 0}, {0, -1}}, {kPi, {3, 2}, {2, 2}, {1, 2}},
        {kPi / 2, {2, 3}, {2, 2}, {1, 2}},  {0, {5, -4}, {1, 1}, {5, -4}},      {2 * kPi, {1, 2}, {0, 0}, {1, 2}},
    };
    for (const Rotation& r : rotations) {
        const Vector2 turned = NBUtility::RotatePos(r.radians, r.point, r.pivot);
        EXPECT_NEAR(turned.x, r.expected.x, 1e-5f) << r.radians;
        EXPECT_NEAR(turned.y, r.expected.y, 1e-5f) << r.radians;
        // RotateSelf takes no pivot and turns around the origin, so only the rows with that pivot
        // apply to it.
        if (r.pivot == Vector2(0, 0)) {
            Vector2 inPlace = r.point;
            NBUtility::RotateSelf(r.radians, inPlace);
            EXPECT_NEAR(inPlace.x, r.expected.x, 1e-5f);
            EXPECT_NEAR(inPlace.y, r.expected.y, 1e-5f);
        }
    }

    struct Between {
        Vector3 center, a, b;
        float degrees;
    };
    // The angle is measured at the centre and has no sign: the point (1, -1) gives 45, not -45. In
    // the last row one arm has no length, and the result must be 0, not NaN.
    for (const Between& c : {Between{{0, 0, 0}, {1, 0, 0}, {0, 2, 0}, 90}, Between{{1, 1, 0}, {2, 1, 0}, {0, 1, 0}, 180},
                             Between{{0, 0, 0}, {1, 0, 0}, {1, -1, 0}, 45}, Between{{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, 0}}) {
        EXPECT_NEAR(NBUtility::Angle(c.center, c.a, c.b), c.degrees, 1e-3f);
    }

    struct Foot {
        Vector2 linePoint;
        float k;
        Vector2 point, expected;
    };
    // The line is given by a point and its slope, and the result is the foot of the perpendicular.
    // From (0, 2) onto the line y = x that is (1, 1). Slope 0 is included because a formula that
    // divides by the slope would fail there, and a point on the line must map to itself.
    for (const Foot& c : {Foot{{0, 0}, 0, {3, 5}, {3, 0}}, Foot{{0, 0}, 1, {0, 2}, {1, 1}}, Foot{{0, 1}, -1, {0, 0}, {0.5f, 0.5f}},
                          Foot{{2, 2}, 1, {4, 4}, {4, 4}}}) {
        const Vector2 foot = NBUtility::GetProjectivePoint(c.linePoint, c.k, c.point);
        EXPECT_NEAR(foot.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(foot.y, c.expected.y, 1e-5f);
    }

    struct Aim {
        Vector3 current, target;
        float degrees;
    };
    // Angles count from straight up, positive to the left: a target to the right gives -90, one to
    // the left 90. Straight down has to be 180 and not -180.
    for (const Aim& c : {Aim{{0, 0, 0}, {0, 5, 0}, 0}, Aim{{0, 0, 0}, {3, 0, 0}, -90}, Aim{{1, 1, 0}, {0, 1, 0}, 90},
                         Aim{{0, 0, 0}, {1, 1, 0}, -45}, Aim{{0, 0, 0}, {0, -2, 0}, 180}}) {
        EXPECT_NEAR(NBUtility::GetTargetAngle(c.current, c.target), c.degrees, 1e-3f) << c.target.x << "," << c.target.y;
    }

    const engine::Rect outer{0, 0, 10, 10};
    EXPECT_TRUE(NBUtility::Contains(outer, {2, 2, 3, 3}));
    EXPECT_TRUE(NBUtility::Contains(outer, outer)) << "edges may touch";
    // The sizes are widths and heights, so this one reaches from 8 to 11 and sticks out beyond 10.
    EXPECT_FALSE(NBUtility::Contains(outer, {8, 8, 3, 3}));
    EXPECT_FALSE(NBUtility::Contains({2, 2, 3, 3}, outer));
}

TEST(NBUtilityTest, ColoursAsHexText) {
    struct Case {
        Color color;
        const char* hex;
    };
    // The digits come in the order red, green, blue, alpha, and channels are rounded: 0.25 * 255 =
    // 63.75 becomes 64, or 40 in hex. Values outside 0 to 1 are clamped, so 2 gives FF and -1
    // gives 00.
    for (const Case& c : {Case{{1, 0, 0, 1}, "FF0000FF"}, Case{{0, 0, 0, 0}, "00000000"}, Case{{0.5f, 0.25f, 1, 0.2f}, "8040FF33"},
                          Case{{2, -1, 1, 1}, "FF00FFFF"}}) {
        EXPECT_EQ(NBUtility::ColorToHex(c.color), c.hex);
        const std::optional<Color> back = NBUtility::HexToColor(c.hex);
        ASSERT_TRUE(back.has_value()) << c.hex;
        // The texts are compared and not the colours, since 0.5 comes back as 128/255.
        EXPECT_EQ(NBUtility::ColorToHex(*back), c.hex) << "the round trip keeps the text";
    }
    EXPECT_EQ(NBUtility::HexToColor("80ff40cc")->g, 1.0f) << "either case";
    // The last three have the right length of eight, so the characters themselves must be checked.
    // The leading blank matters because common number parsers skip it.
    for (const char* bad : {"", "FF0000", "FF0000FF0", "GG0000FF", "#FF0000F", " FF0000F"}) {
        EXPECT_FALSE(NBUtility::HexToColor(bad).has_value()) << '"' << bad << '"';
    }

    EXPECT_TRUE(NBUtility::EqualColor32({0.6f, 0.6f, 0.6f, 1}, {0.601f, 0.599f, 0.6f, 1})) << "the same in 8 bits";
    EXPECT_FALSE(NBUtility::EqualColor32({0.6f, 0.6f, 0.6f, 1}, {0.61f, 0.6f, 0.6f, 1}));
    // Alpha takes part in the comparison too.
    EXPECT_FALSE(NBUtility::EqualColor32({1, 1, 1, 1}, {1, 1, 1, 0}));
}

TEST(NBUtilityTest, TimesAndNumbers) {
    struct Time {
        int seconds;
        bool withHours;
        const char* text;
    };
    // 3725 s are 1 h 2 min 5 s; without hours the hour is dropped and not turned into 62 minutes.
    // 90061 s are one day and 01:01:01, and the day is dropped as well. Negative times show as
    // zero.
    for (const Time& c : {Time{0, false, "00:00"}, Time{65, false, "01:05"}, Time{3725, true, "01:02:05"},
                          Time{3725, false, "02:05"}, Time{90061, true, "01:01:01"}, Time{-5, true, "00:00:00"},
                          Time{59, true, "00:00:59"}}) {
        EXPECT_EQ(NBUtility::TimeToString(c.seconds, c.withHours), c.text) << c.seconds;
    }
    // In C++ -3 % 2 is -1, so a check for a remainder of 1 would miss negative odd numbers.
    const std::pair<int, bool> odd[] = {{0, false}, {1, true}, {2, false}, {-3, true}, {-4, false}};
    for (const auto& [value, isOdd] : odd) EXPECT_EQ(NBUtility::IsOdd(value), isOdd) << value;
    EXPECT_EQ(NBUtility::Abs(-7), 7);
    EXPECT_EQ(NBUtility::Abs(2.5f), 2.5f);
    EXPECT_EQ(NBUtility::Abs(-0.25), 0.25);
}

TEST(NBUtilityTest, RandomPicksAreUniformAndTheDeletingFormRemovesThePick) {
    const std::vector<int> empty;
    EXPECT_FALSE(NBUtility::GetRandomItemFromList(empty).has_value());
    std::vector<int> none;
    EXPECT_FALSE(NBUtility::GetRandomItemFromListDelete(none).has_value());
    EXPECT_EQ(NBUtility::GetRandomItemFromList(std::vector<std::string>{"only"}), "only");

    // 600 picks of three: each is seen about 200 times (fewer than 100 has a chance far
    // below one in a billion).
    const std::vector<int> three{1, 2, 3};
    // Indexed by the drawn value, 1 to 3, so slot 0 stays at zero.
    int counts[4] = {};
    for (int i = 0; i < 600; ++i) ++counts[*NBUtility::GetRandomItemFromList(three)];
    for (int value = 1; value <= 3; ++value) EXPECT_GT(counts[value], 100) << value;

    std::vector<int> bag{4, 5, 6, 7};
    // A multiset keeps repeats, so an item drawn twice would show. The drawing loop ends when the
    // emptied list yields no value.
    std::multiset<int> drawn;
    while (const std::optional<int> pick = NBUtility::GetRandomItemFromListDelete(bag)) drawn.insert(*pick);
    EXPECT_TRUE(bag.empty());
    EXPECT_EQ(drawn, (std::multiset<int>{4, 5, 6, 7})) << "each item once";
}

// A scene for the helpers that read the scene and the input: an overlay canvas with a
// 200 x 200 panel at the screen's centre (270, 480), an event system, and a shelf of
// three children.
constexpr const char* kHelperScene = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "orthographic": true}]},
  {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]},
  {"name": "Canvas", "transform": {"type": "RectTransform"},
   "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}],
   "children": [{"name": "Panel", "transform": {"type": "RectTransform", "sizeDelta": [200, 200]}, "components": [{"type": "Image"}]}]},
  {"name": "Shelf", "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]},
  {"name": "Hidden", "active": false}
]})";

class SceneHelperTest : public ::testing::Test {
protected:
    // Runs while the harness member is being initialised, so the project and scene files are
    // written before the harness reads them.
    static testing_support::HarnessOptions Options(const testing_support::TempFolder& content) {
        // The position in the sorting layer list sets the rank used by the ordering test: Back
        // lies under Default, and Default under Front.
        content.Write("ProjectSettings.json", R"({"scenes": ["Helpers"], "sortingLayers": ["Back", "Default", "Front"]})");
        content.Write("Scenes/Helpers.json", kHelperScene);
        testing_support::HarnessOptions options;
        options.content = content.Path();
        return options;
    }
    engine::SpriteRenderer& Sprite(const char* name, const char* layer, int order, float z) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.GetTransform().SetPosition({0, 0, z});
        auto& renderer = object.AddComponent<engine::SpriteRenderer>();
        renderer.SetSortingLayerName(layer);
        renderer.SetSortingOrder(order);
        return renderer;
    }

    // Must stay declared before the harness, which is built from this folder and is destroyed
    // before it.
    testing_support::TempFolder content{"escape-helpers"};
    testing_support::Harness harness{Options(content)};
};

TEST_F(SceneHelperTest, SortingTopObjectsChildrenAndTransforms) {
    struct Order {
        const char* what;
        engine::SpriteRenderer &a, &b;
        int expected;
    };
    engine::SpriteRenderer& back = Sprite("Back", "Back", 9, 0);
    engine::SpriteRenderer& low = Sprite("Low", "Default", 0, 0);
    engine::SpriteRenderer& high = Sprite("High", "Default", 3, 0);
    engine::SpriteRenderer& far = Sprite("Far", "Default", 3, 5);
    engine::SpriteRenderer& front = Sprite("Front", "Front", -9, 0);
    // Layers decide first: Back with order 9 still comes before Default with order 0, and Front
    // with order -9 after Back. With the same layer and order, the sprite at z 5 is drawn before
    // the one at z 0.
    for (const Order& c : {Order{"layer before order", back, low, -1}, Order{"layer", front, back, 1},
                           Order{"order in the layer", low, high, -1}, Order{"the farther one first", far, high, -1},
                           Order{"the same place", high, high, 0}}) {
        EXPECT_EQ(NBUtility::RenederSorting(c.a, c.b), c.expected) << c.what;
        // Swapping the arguments must flip the sign, which a sort needs from its comparison; for
        // equal sprites the result stays 0.
        EXPECT_EQ(NBUtility::RenederSorting(c.b, c.a), -c.expected) << c.what << ", swapped";
    }

    EXPECT_EQ(NBUtility::GetTopObject("Shelf"), harness.Find("Shelf"));
    ASSERT_NE(NBUtility::GetTopObject("Hidden"), nullptr) << "inactive roots too";
    EXPECT_EQ(NBUtility::GetTopObject("Panel"), nullptr) << "only roots";
    EXPECT_EQ(NBUtility::GetTopObject("Nothing"), nullptr);

    testing_support::CallLog log;
    // The recorder writes through a static pointer to this local log, so it must be set back to
    // null before the test ends.
    testing_support::LifecycleRecorder::s_Log = &log;
    engine::Transform& shelf = harness.Find("Shelf")->GetTransform();
    for (int i = 0; i < shelf.GetChildCount(); ++i) shelf.GetChild(i)->GetGameObject().AddComponent<testing_support::LifecycleRecorder>();
    NBUtility::DestroyChildren(shelf);
    // The checks wait until a frame has run after the call.
    harness.Step();
    testing_support::LifecycleRecorder::s_Log = nullptr;
    EXPECT_EQ(shelf.GetChildCount(), 0);
    // The children go from last to first, the reverse of their order in the scene.
    EXPECT_EQ(log.Matching("OnDestroy"), (std::vector<std::string>{"C.OnDestroy", "B.OnDestroy", "A.OnDestroy"}));

    // Position, rotation and scale all get values that differ from the defaults, so a part that
    // was not reset would show.
    shelf.SetLocalPosition({1, 2, 3});
    shelf.SetLocalEulerAngles({0, 0, 40});
    shelf.SetLocalScale({2, 2, 2});
    NBUtility::ResetLocalTransform(shelf);
    EXPECT_EQ(shelf.GetLocalPosition(), Vector3(0, 0, 0));
    // The first component is w, so this is the identity rotation.
    EXPECT_EQ(shelf.GetLocalRotation(), engine::Quaternion(1, 0, 0, 0));
    EXPECT_EQ(shelf.GetLocalScale(), Vector3(1, 1, 1));
}

TEST_F(SceneHelperTest, FirstTouchDownAndTouchesOverTheUI) {
    struct Frame {
        const char* what;
        // Null means that no input is fed in this frame and the state of the touch carries on.
        void (testing_support::Harness::*feed)(Vector2, int);
        Vector2 at;
        int finger;
        int down;       // InputDown after the frame
        bool overUI3;  // IsPointerOverUIObject(3) after the frame
    };
    // The panel covers x 170 to 370 and y 380 to 580, so (300, 500) is on it and (20, 20) is not.
    // InputDown names the finger only in the frame in which the touch begins. In the frame of
    // lifting, the finger still counts as over the UI; one frame later it does not.
    const Frame frames[] = {
        {"a touch begins on the panel", &testing_support::Harness::TouchDown, {270, 480}, 3, 3, true},
        {"held there", nullptr, {}, 0, -1, true},
        {"moved off the panel", &testing_support::Harness::TouchMove, {20, 20}, 3, -1, false},
        {"moved back", &testing_support::Harness::TouchMove, {300, 500}, 3, -1, true},
        {"lifted", &testing_support::Harness::TouchUp, {300, 500}, 3, -1, true},
        {"no touch", nullptr, {}, 0, -1, false},
    };
    EXPECT_EQ(NBUtility::InputDown(), -1);
    for (const Frame& f : frames) {
        // Fed before the step, so that the frame about to run sees the touch.
        if (f.feed) (harness.*f.feed)(f.at, f.finger);
        harness.Step();
        EXPECT_EQ(NBUtility::InputDown(), f.down) << f.what;
        EXPECT_EQ(NBUtility::IsPointerOverUIObject(3), f.overUI3) << f.what;
        EXPECT_FALSE(NBUtility::IsPointerOverUIObject(0)) << f.what << ": finger 0 is not down";
    }
}

}  // namespace
