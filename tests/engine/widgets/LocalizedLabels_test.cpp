/*
 * Runs a whole fixture scene headless and checks its labels, layout, drawing and tap targets
 * together. The fixture's constructor boots the engine in a given system language and takes one
 * step, so a test starts with a laid-out and drawn frame. Helpers find objects by scene path, turn
 * their corners into screen rects and switch the language by message. Expected positions come from
 * the scene's own numbers: a 540 x 960 screen, 20 pixels of panel padding and gaps of 12 between
 * rows. Draw items are matched to scene objects by instance ID.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/EventSystem.h"
#include "engine/events/EventTestSupport.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "support/Harness.h"

using engine::Rect;
using engine::Vector2;

namespace {

// The Labels fixture (tests/fixtures/widgets-labels/Scenes/Labels.json), booted headless.
class LocalizedLabelsTest : public ::testing::Test {
protected:
    // The language is a parameter because it has to be in the options before the harness is built;
    // a derived fixture can pick another one. The step at the end matters too: the tests read
    // rects and draw lists without stepping first.
    explicit LocalizedLabelsTest(engine::SystemLanguage language = engine::SystemLanguage::English) {
        testing_support::HarnessOptions options;
        options.content = testing_support::FixtureContent("widgets-labels");
        options.language = language;
        harness = std::make_unique<testing_support::Harness>(options);
        harness->Step();
    }

    // Throws rather than returning null, so a wrong path fails the test with the path in the
    // message instead of crashing on the dereference.
    engine::GameObject& Object(std::string_view path) {
        engine::GameObject* object = harness->Find(path);
        if (!object) throw std::runtime_error("no object " + std::string(path));
        return *object;
    }
    // For objects with a Text component only, since the result of GetComponent is used unchecked.
    // The lock's labels are TextMesh objects and are read separately.
    std::string TextOf(std::string_view path) { return Object(path).GetComponent<engine::Text>()->GetText(); }
    // The rect on the screen (the overlay canvas's units are pixels, origin bottom left).
    Rect ScreenRect(std::string_view path) {
        // The cast is unchecked, so the path must name an object whose transform is a
        // RectTransform, as under the canvas.
        auto& rect = static_cast<engine::RectTransform&>(Object(path).GetTransform());
        engine::Vector3 corners[4];
        rect.GetWorldCorners(corners);
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    }
    // Goes through the scene's "Language" object as a message, then takes one step, so texts,
    // layout and drawing are up to date when it returns.
    void SetLanguage(const std::string& code) {
        Object("Language").SendMessage("SetLanguage", engine::MessageValue(code));
        harness->Step();
    }

    // The column's rows sit one below the other inside the panel's padding, as wide as
    // the panel less the padding, and the panel is exactly as high as they need.
    void ExpectColumnFitsItsRows() {
        const Rect panel = ScreenRect("Canvas/Panel");
        // Walks down from the panel's top edge: top is where the next row should begin, 20 below
        // the edge for the first. The needed height starts at 40 for the padding above and below,
        // and grows by the height of each row.
        float top = panel.yMax() - 20;
        float needed = 40;
        for (const char* row : {"Canvas/Panel/Title", "Canvas/Panel/Start", "Canvas/Panel/Paragraph", "Canvas/Panel/Icons"}) {
            const Rect r = ScreenRect(row);
            EXPECT_NEAR(r.yMax(), top, 1e-3f) << row;
            EXPECT_NEAR(r.x, panel.x + 20, 1e-3f) << row;
            EXPECT_NEAR(r.width, 400, 1e-3f) << row;
            top = r.y - 12;
            needed += r.height;
        }
        // Four rows have three gaps between them. An equal height means that the panel neither
        // cuts off its rows nor leaves room to spare.
        EXPECT_NEAR(panel.height, needed + 3 * 12, 1e-3f);
        EXPECT_NEAR(panel.yMax(), 960 - 40, 1e-3f);
        // Each label is as high as its laid-out text.
        for (const char* label : {"Canvas/Panel/Title", "Canvas/Panel/Start", "Canvas/Panel/Paragraph"}) {
            auto* text = Object(label).GetComponent<engine::Text>();
            EXPECT_NEAR(ScreenRect(label).height, text->GetLayout().GetSize().y, 1e-3f) << label;
        }
    }

    std::unique_ptr<testing_support::Harness> harness;
};

TEST_F(LocalizedLabelsTest, ColumnOfLabelsShowsTheTextsAndFollowsTheLanguage) {
    EXPECT_EQ(TextOf("Canvas/Panel/Title"), "The Clockmaker's House");
    EXPECT_EQ(TextOf("Canvas/Panel/Start"), "Start");
    // A copy, not a reference, as the lines are compared with the new ones after the language has
    // changed.
    const std::vector<std::string> english = Object("Canvas/Panel/Paragraph").GetComponent<engine::Text>()->GetLayout().GetLineTexts();
    EXPECT_GE(english.size(), 3u);
    ExpectColumnFitsItsRows();
    const float englishHeight = ScreenRect("Canvas/Panel").height;

    SetLanguage("zh-cn");
    EXPECT_EQ(TextOf("Canvas/Panel/Title"), "钟表匠之家");
    EXPECT_EQ(TextOf("Canvas/Panel/Start"), "开始");
    const auto chinese = Object("Canvas/Panel/Paragraph").GetComponent<engine::Text>()->GetLayout().GetLineTexts();
    EXPECT_NE(chinese, english);
    ExpectColumnFitsItsRows();
    EXPECT_NE(ScreenRect("Canvas/Panel").height, englishHeight) << "the panel follows its new content in the same frame";
    // This label is a TextMesh outside the canvas, so it shows that the language change also
    // reaches text in the world.
    EXPECT_EQ(Object("Lock/Hint").GetComponent<engine::TextMesh>()->GetText(), "转动转轮");

    // The message is announced before the call that logs it. An unknown code is refused with that
    // log line, and the language and texts stay as they were.
    harness->Logs().Expect("language 'fr' is not one of");
    SetLanguage("fr");
    EXPECT_EQ(engine::Localization::Current()->GetLanguage(), "zh-cn");
    EXPECT_EQ(TextOf("Canvas/Panel/Start"), "开始");
}

TEST_F(LocalizedLabelsTest, RowOfIconsIsCentredAndKeepsTheIconsSizes) {
    const Rect row = ScreenRect("Canvas/Panel/Icons");
    EXPECT_NEAR(row.height, 40, 1e-3f);
    // 24 + 8 + 30 + 8 + 7 = 77 wide, centred in the 400 of the row.
    float left = row.x + (400 - 77) / 2.0f;
    // Path, width and height of the icons from left to right. The differing heights show that the
    // row leaves sizes alone and centres the icons vertically.
    for (const auto& [path, width, height] : {std::tuple{"Canvas/Panel/Icons/Key", 24.0f, 40.0f},
                                              std::tuple{"Canvas/Panel/Icons/Gear", 30.0f, 30.0f},
                                              std::tuple{"Canvas/Panel/Icons/Dot", 7.0f, 5.0f}}) {
        const Rect icon = ScreenRect(path);
        EXPECT_NEAR(icon.x, left, 1e-3f) << path;
        EXPECT_NEAR(icon.width, width, 1e-3f) << path;
        EXPECT_NEAR(icon.height, height, 1e-3f) << path;
        EXPECT_NEAR(icon.center().y, row.center().y, 1e-3f) << path;
        // The next icon starts after this one and a gap of 8: from the row's left edge the icons
        // begin at 161.5, 193.5 and 231.5.
        left += width + 8;
    }
}

TEST_F(LocalizedLabelsTest, PanelIsSlicedFromItsAtlasSprite) {
    const engine::DrawList& list = harness->Engine().GetModule<engine::RenderSystem>()->GetDrawList();
    const Rect panel = ScreenRect("Canvas/Panel");
    // These point into the draw list's own items, so they are used before another step can rebuild
    // it.
    std::vector<const engine::DrawItem*> pieces;
    for (const engine::DrawItem& item : list.GetItems()) {
        if (item.sourceId == Object("Canvas/Panel").GetInstanceID()) pieces.push_back(&item);
    }
    ASSERT_EQ(pieces.size(), 9u);
    // The atlas gives the frame 8-pixel borders: the corners keep them however tall the
    // column makes the panel.
    EXPECT_EQ(pieces.front()->corners[0], (Vector2{panel.x, panel.y}));
    // Pieces run in rows from the bottom up, so the first is the bottom left corner and the last
    // the top right one. Checking these two against the panel's outer corners pins down the whole
    // frame.
    EXPECT_EQ(pieces.front()->corners[2], (Vector2{panel.x + 8, panel.y + 8}));
    EXPECT_EQ(pieces.back()->corners[2], (Vector2{panel.xMax(), panel.yMax()}));
    EXPECT_EQ(pieces.back()->uv.width, 8);
}

TEST_F(LocalizedLabelsTest, GuideMaskTakesEveryTapButThoseInItsHole) {
    const Rect target = ScreenRect("Canvas/Target");
    EXPECT_EQ(target, (Rect{210, 150, 120, 60}));
    EXPECT_EQ(events_test::TopHit(target.center()), "Target");
    // Two pixels inside the hole's corner and, next, two pixels outside its right edge: the hole
    // must end where the target does, at x = 330 and y = 210.
    EXPECT_EQ(events_test::TopHit({target.xMax() - 2, target.yMax() - 2}), "Target");
    EXPECT_EQ(events_test::TopHit({target.xMax() + 2, target.center().y}), "Guide");
    EXPECT_EQ(events_test::TopHit({270, 600}), "Guide");
    // Drawn as four bands around the hole, covering the rest of the screen.
    const engine::DrawList& list = harness->Engine().GetModule<engine::RenderSystem>()->GetDrawList();
    // Taken once before the loop, as finding the object by path for each draw item would repeat
    // the search.
    const int guide = Object("Canvas/Guide").GetInstanceID();
    float area = 0;
    for (const engine::DrawItem& item : list.GetItems()) {
        if (item.sourceId != guide) continue;
        const Rect band{item.corners[0].x, item.corners[0].y, item.corners[2].x - item.corners[0].x,
                        item.corners[2].y - item.corners[0].y};
        // A band is clear of the hole if it lies wholly to one side of it. Equality counts as
        // clear, because the bands share their edges with the hole.
        const bool apart = band.xMax() <= target.x || band.x >= target.xMax() || band.yMax() <= target.y || band.y >= target.yMax();
        EXPECT_TRUE(apart) << band.x << "," << band.y << " " << band.width << "x" << band.height;
        area += band.width * band.height;
    }
    // The screen less the hole is 518400 - 7200 = 511200. Together with the check in the loop this
    // catches a missing band or one that overlaps another.
    EXPECT_NEAR(area, 540.0f * 960.0f - 120.0f * 60.0f, 1.0f);
}

TEST_F(LocalizedLabelsTest, LockDigitsAreTextInTheWorld) {
    const engine::DrawList& list = harness->Engine().GetModule<engine::RenderSystem>()->GetDrawList();
    const engine::DrawItem* digits = list.FindBySource(Object("Lock/Digits").GetInstanceID());
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(digits->kind, engine::DrawKind::Text);
    EXPECT_EQ(digits->cameraRank, 0);
    EXPECT_EQ(digits->layer, 1);  // "Room"
    EXPECT_EQ(digits->order, 3);
    ASSERT_NE(digits->layout, nullptr);
    // The camera shows 100 pixels per world unit, so the text is drawn at its own size,
    // its box centred on the lock at (0, -2): screen (270, 280).
    EXPECT_NEAR(digits->fontScale, 1, 1e-4f);
    const Vector2 box = digits->layout->GetBox();
    // The middle of two opposite corners is the centre of the box: x = 540 / 2 and y = 960 / 2 - 2
    // x 100.
    EXPECT_NEAR((digits->corners[0].x + digits->corners[2].x) / 2, 270, 1e-3f);
    EXPECT_NEAR((digits->corners[0].y + digits->corners[2].y) / 2, 280, 1e-3f);
    EXPECT_NEAR(digits->corners[2].x - digits->corners[0].x, box.x, 1e-3f);
    EXPECT_EQ(digits->layout->GetLineTexts(), (std::vector<std::string>{"1 2 3 4"}));
    // The hint's box hangs from its position (upper centre) and wraps at its width.
    const engine::DrawItem* hint = list.FindBySource(Object("Lock/Hint").GetInstanceID());
    ASSERT_NE(hint, nullptr);
    // Corner 3 is the top left, so this is the box's upper edge, 60 pixels below the lock's
    // centre. The width from there to corner 2 is the wrap width of 300.
    EXPECT_NEAR(hint->corners[3].y, 280 - 60, 1e-3f);
    EXPECT_NEAR(hint->corners[2].x - hint->corners[3].x, 300, 1e-3f);
}

// The same scene booted with Japanese as the system language. The choice must be made at boot, so
// it needs a fixture of its own rather than a call to SetLanguage.
class JapaneseLabelsTest : public LocalizedLabelsTest {
protected:
    JapaneseLabelsTest() : LocalizedLabelsTest(engine::SystemLanguage::Japanese) {}
};

TEST_F(JapaneseLabelsTest, StartInTheSystemLanguage) {
    EXPECT_EQ(engine::Localization::Current()->GetLanguage(), "jp");
    EXPECT_EQ(TextOf("Canvas/Panel/Title"), "時計職人の家");
    EXPECT_EQ(Object("Lock/Hint").GetComponent<engine::TextMesh>()->GetText(), "ダイヤルを回す");
    // The column has to fit from the very first frame, with no language change to trigger a new
    // layout.
    ExpectColumnFitsItsRows();
}

}  // namespace
