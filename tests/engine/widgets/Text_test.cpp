/*
 * Checks when a text widget lays out its characters again and how it treats a text beyond its
 * length limit. The fixture hangs one 400 x 300 text on the canvas of its UiWorld base, which is
 * built before the fixture's own constructor body runs. The tests change the text or its rect,
 * draw a frame and read the layout.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiWorld.h"
#include "engine/events/EventSystem.h"
#include "engine/widgets/Text.h"

namespace {

class TextTest : public ::testing::Test, public widgets_test::UiWorld {
protected:
    TextTest() {
        engine::GameObject& object = engine::GameObject::Create("Story", &canvas->GetTransform());
        object.AddComponent<engine::RectTransform>().SetSizeDelta({400, 300});
        text = &object.AddComponent<engine::Text>();
        text->SetFontSize(20);
    }
    const engine::DrawItem& Drawn() {
        runtime.Step();
        const engine::DrawItem* item = render.GetDrawList().FindBySource(text->GetGameObject().GetInstanceID());
        // Throws because a GoogleTest ASSERT needs a function that returns void.
        if (!item) throw std::runtime_error("the text was not drawn");
        return *item;
    }

    engine::Text* text = nullptr;
};

TEST_F(TextTest, AHugeTextLaysOutOnlyItsFirstCharactersAndSaysSoOnce) {
    std::string huge;
    // Every seventh character is a space, so lines can break. 字 takes three bytes in UTF-8, so the
    // limit checked below counts characters and not bytes.
    for (int i = 0; i < 100000; ++i) huge += i % 7 == 6 ? " " : "字";
    text->SetText(huge);
    runtime.Logs().Expect("Text on 'Story': the text is longer than 16384 characters");
    const engine::DrawItem& item = Drawn();
    ASSERT_EQ(item.layout, &text->GetLayout());
    EXPECT_TRUE(item.layout->IsTruncated());
    EXPECT_EQ(item.layout->GetCharacterCount(), engine::TextLayout::kMaxCharacters);
    EXPECT_LE(item.layout->GetGlyphs().size(), static_cast<std::size_t>(engine::TextLayout::kMaxCharacters));
    runtime.Step(3);
    text->GetRectTransform()->SetSizeDelta({300, 300});  // laid out again, still too long
    runtime.Step();
    EXPECT_EQ(runtime.Logs().Count("is longer than"), 1);

    text->SetText("short");
    runtime.Step();
    text->SetText(huge + "!");
    runtime.Step();
    EXPECT_EQ(runtime.Logs().Count("is longer than"), 2) << "a new long text is reported again";
}

TEST_F(TextTest, LayoutIsRebuiltOnlyWhenItsInputsChange) {
    text->SetText("The clock in the hall stopped at seven minutes past three.");
    // The pointer is kept across the changes below, which relies on the layout being rebuilt in
    // the same object.
    const engine::TextLayout* layout = Drawn().layout;
    const auto lines = layout->GetLineTexts();
    ASSERT_EQ(lines.size(), 2u);
    const float firstX = layout->GetGlyphs().front().x;
    text->SetAlignment(engine::TextAnchor::UpperRight);
    Drawn();
    EXPECT_GT(layout->GetGlyphs().front().x, firstX) << "an alignment change is laid out again";
    text->GetRectTransform()->SetSizeDelta({1000, 300});
    Drawn();
    EXPECT_EQ(layout->GetLines().size(), 1u) << "a wider rect is laid out again";
    // The preferred size: the widest line unwrapped, the height at the current width.
    EXPECT_FLOAT_EQ(text->GetPreferredSize(0), layout->GetSize().x);
    text->GetRectTransform()->SetSizeDelta({400, 300});
    // No frame has run since the resize, so these calls must bring the layout up to date
    // themselves.
    EXPECT_FLOAT_EQ(text->GetPreferredSize(1), text->GetLayout().GetSize().y);
    EXPECT_EQ(text->GetLayout().GetLines().size(), 2u);
}

}  // namespace
