/*
 * Checks where layout groups put their children and how large groups, fitters and text make their
 * rects. The fixture builds a group and its children under the UI world's canvas; a test sets the
 * options, runs runtime.Step() so that the layout is worked out, then compares screen rects with
 * sums done by hand. Changes to a setting or a size show up only after another step. Screen y
 * grows upwards, so a column is reckoned down from the group's top edge at 630.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiWorld.h"
#include "engine/events/EventSystem.h"
#include "engine/widgets/ContentSizeFitter.h"
#include "engine/widgets/HorizontalLayoutGroup.h"
#include "engine/widgets/LayoutElement.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/VerticalLayoutGroup.h"

using engine::GameObject;
using engine::Rect;
using engine::Vector2;

namespace {

class LayoutGroupTest : public ::testing::Test, public widgets_test::UiWorld {
protected:
    // A 400 x 300 group centred on the screen: its rect runs from (70, 330) to (470, 630).
    template <class Group>
    Group& MakeGroup() {
        engine::Image& image = MakeImage("Group", {0, 0}, {400, 300});
        return image.GetGameObject().AddComponent<Group>();
    }
    // The position given here is only a starting point, the middle of the parent. A group moves
    // the child from there unless the child ignores the layout.
    engine::RectTransform& MakeChild(GameObject& parent, const std::string& name, Vector2 size) {
        return *MakeImage(name, {0, 0}, size, &parent.GetTransform()).GetRectTransform();
    }
    // Adds a LayoutElement with sizes given as x for width and y for height. The tests pass -1 on
    // an axis that the element should leave unset, as for B in the row test, which then takes no
    // share of spare width.
    engine::LayoutElement& Element(engine::RectTransform& rect, Vector2 min, Vector2 preferred, Vector2 flexible) {
        auto& element = rect.GetGameObject().AddComponent<engine::LayoutElement>();
        element.SetMin(min);
        element.SetPreferred(preferred);
        element.SetFlexible(flexible);
        return element;
    }
    static Rect ScreenRect(const engine::RectTransform& rect) {
        engine::Vector3 c[4];
        rect.GetWorldCorners(c);
        // Corner 0 is the bottom left and corner 2 the top right, so their difference is the size.
        return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }
};

TEST_F(LayoutGroupTest, ColumnPlacesChildrenItDoesNotSizeByItsAlignment) {
    auto& group = MakeGroup<engine::VerticalLayoutGroup>();
    group.SetPadding({10, 20, 30, 40});  // left, right, top, bottom
    group.SetSpacing(5);
    group.SetChildForceExpandWidth(false);
    group.SetChildForceExpandHeight(false);
    group.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    auto& a = MakeChild(group.GetGameObject(), "A", {100, 50});
    auto& b = MakeChild(group.GetGameObject(), "B", {60, 20});
    auto& ignored = MakeChild(group.GetGameObject(), "Badge", {10, 10});
    Element(ignored, {-1, -1}, {-1, -1}, {-1, -1}).SetIgnoreLayout(true);
    runtime.Step();
    // 50 + 5 + 20 = 75 high, centred in the 300 - 30 - 40 between the paddings.
    const float top = 630 - 30 - (230 - 75) / 2.0f;
    // With top = 600 - 77.5 = 522.5, A lies at (215, 472.5). B starts 55 lower than A's top, at
    // (235, 447.5), and is centred across the width on its own.
    EXPECT_EQ(ScreenRect(a), (Rect{70 + 10 + (370 - 100) / 2.0f, top - 50, 100, 50}));
    EXPECT_EQ(ScreenRect(b), (Rect{70 + 10 + (370 - 60) / 2.0f, top - 75, 60, 20}));
    // A 10 x 10 rect centred on the screen's middle, (270, 480), starts at (265, 475).
    EXPECT_EQ(ScreenRect(ignored), (Rect{265, 475, 10, 10})) << "left where it was";
    // Axis 1 is the height and axis 0 the width: heights add up with the spacing to 145, while the
    // width takes the widest child, giving 130. The ignored badge counts in neither.
    EXPECT_FLOAT_EQ(group.GetPreferredSize(1), 30 + 75 + 40);
    EXPECT_FLOAT_EQ(group.GetPreferredSize(0), 10 + 100 + 20);

    // Forced expansion shares the spare height alike among the cells (each is its child's
    // height plus half of 300 - 145); each child keeps its size and sits at its cell's top.
    group.SetChildForceExpandHeight(true);
    group.SetChildAlignment(engine::TextAnchor::UpperLeft);
    runtime.Step();
    const float share = (300 - 145) / 2.0f;
    EXPECT_EQ(ScreenRect(a), (Rect{80, 600 - 50, 100, 50}));
    // The share is 77.5, so A's cell is 127.5 high and B's top is at 600 - 127.5 - 5 = 467.5. A is
    // not stretched, only its cell is.
    EXPECT_EQ(ScreenRect(b), (Rect{80, 600 - (50 + share) - 5 - 20, 60, 20}));
}

TEST_F(LayoutGroupTest, RowSizesChildrenItControlsByPreferredAndFlexibleSizes) {
    auto& group = MakeGroup<engine::HorizontalLayoutGroup>();
    group.SetSpacing(10);
    group.SetChildControlWidth(true);
    group.SetChildControlHeight(true);
    group.SetChildForceExpandWidth(false);
    auto& a = MakeChild(group.GetGameObject(), "A", {1, 1});
    auto& b = MakeChild(group.GetGameObject(), "B", {1, 1});
    auto& c = MakeChild(group.GetGameObject(), "C", {1, 1});
    Element(a, {20, -1}, {50, 40}, {1, -1});
    Element(b, {40, -1}, {100, 40}, {-1, -1});
    Element(c, {20, -1}, {50, 40}, {2, -1});
    runtime.Step();
    // 400 - (200 + 2 x 10) = 180 spare, shared 1 : 2 by A and C; heights fill the group.
    EXPECT_EQ(ScreenRect(a), (Rect{70, 330, 110, 300}));
    // A gets 50 + 60 = 110 and C 50 + 120 = 170. B has no flexible width and keeps 100, starting
    // at 70 + 110 + 10 = 190; C follows at 300.
    EXPECT_EQ(ScreenRect(b), (Rect{190, 330, 100, 300}));
    EXPECT_EQ(ScreenRect(c), (Rect{300, 330, 170, 300}));

    // Too narrow for the preferred sizes: each child is as far from its minimum toward
    // its preferred size as the room allows (here half way).
    group.GetRectTransform()->SetSizeDelta({(80 + 200) / 2.0f + 20, 300});
    // The group is now 160 wide, leaving 140 after the two gaps. That is half way between the
    // minimums, 80, and the preferred sizes, 200, so A gets 20 + 30 / 2 = 35 and B 40 + 60 / 2 =
    // 70.
    runtime.Step();
    EXPECT_FLOAT_EQ(ScreenRect(a).width, 35);
    EXPECT_FLOAT_EQ(ScreenRect(b).width, 70);
    EXPECT_FLOAT_EQ(ScreenRect(c).width, 35);
}

TEST_F(LayoutGroupTest, FitterSizesARectToItsTextAndAColumnToItsChildren) {
    GameObject& labelObject = GameObject::Create("Label", &canvas->GetTransform());
    auto& labelRect = labelObject.AddComponent<engine::RectTransform>();
    auto& text = labelObject.AddComponent<engine::Text>();
    text.SetFontSize(20);
    text.SetText("A line\nand a longer line");
    auto& fitter = labelObject.AddComponent<engine::ContentSizeFitter>();
    fitter.SetHorizontalFit(engine::FitMode::PreferredSize);
    fitter.SetVerticalFit(engine::FitMode::PreferredSize);
    runtime.Step();
    // Read after the step, so that the layout is the one made for the fitted width. The rect must
    // match it on both axes.
    const engine::TextLayout& layout = text.GetLayout();
    EXPECT_EQ(layout.GetLineTexts(), (std::vector<std::string>{"A line", "and a longer line"})) << "the fitted width needs no wrap";
    EXPECT_FLOAT_EQ(labelRect.GetRect().width, layout.GetSize().x);
    EXPECT_FLOAT_EQ(labelRect.GetRect().height, layout.GetSize().y);

    auto& column = MakeGroup<engine::VerticalLayoutGroup>();
    column.SetSpacing(4);
    column.SetChildForceExpandHeight(false);
    column.GetGameObject().AddComponent<engine::ContentSizeFitter>().SetVerticalFit(engine::FitMode::PreferredSize);
    MakeChild(column.GetGameObject(), "A", {50, 30});
    auto& b = MakeChild(column.GetGameObject(), "B", {50, 40});
    runtime.Step();
    // 30 + 4 + 40 = 74, in place of the 300 the group was made with.
    EXPECT_FLOAT_EQ(column.GetRectTransform()->GetRect().height, 74);
    // Switching B off must remove its spacing as well as its height, otherwise the column would be
    // 34 high.
    b.GetGameObject().SetActive(false);
    runtime.Step();
    EXPECT_FLOAT_EQ(column.GetRectTransform()->GetRect().height, 30) << "an inactive child takes no room";
}

}  // namespace
