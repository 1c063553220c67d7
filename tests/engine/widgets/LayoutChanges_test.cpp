/*
 * Applies one change after another to a small column and checks, through the rebuild counter, that
 * each causes a layout pass in the next frame and that the frames after it cause none. The rects
 * laid out by that frame are compared with those left by forced passes, so a pass that ran but
 * missed something fails too. All changes share one column, so each starts from the state the
 * earlier ones left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiWorld.h"
#include "engine/widgets/ContentSizeFitter.h"
#include "engine/widgets/LayoutElement.h"
#include "engine/widgets/LayoutRebuilder.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/VerticalLayoutGroup.h"

using engine::GameObject;

namespace {

// A column sized to its children (a label, a picture, a sized element) inside a canvas.
// The layout pass runs only in frames after something it reads changed; each change below
// must be laid out in its frame exactly as a pass run by force lays it out, and the frame
// after it must run none.
class LayoutChangesTest : public ::testing::Test, public widgets_test::UiWorld {
protected:
    LayoutChangesTest() {
        column = &MakeImage("Column", {0, 0}, {300, 100}).GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
        column->SetChildControlHeight(true);
        column->SetChildForceExpandHeight(false);
        column->SetSpacing(4);
        column->GetGameObject().AddComponent<engine::ContentSizeFitter>().SetVerticalFit(engine::FitMode::PreferredSize);
        GameObject& labelObject = GameObject::Create("Label", &column->GetTransform());
        // Rects() casts each child of the column to RectTransform, so the label object is given
        // one before its text.
        labelObject.AddComponent<engine::RectTransform>();
        label = &labelObject.AddComponent<engine::Text>();
        label->SetFontSize(20);
        label->SetText("One line");
        picture = MakeImage("Picture", {0, 0}, {50, 30}, &column->GetTransform()).GetRectTransform();
        sized = MakeImage("Sized", {0, 0}, {50, 10}, &column->GetTransform()).GetRectTransform();
        element = &sized->GetGameObject().AddComponent<engine::LayoutElement>();
        element->SetPreferred({-1, 25});
        // Lets the first layout settle, so that the changes start from a column at rest.
        runtime.Step(3);
    }
    // Every rect of the column, top to bottom, and the column's.
    std::vector<engine::Rect> Rects() const {
        std::vector<engine::Rect> rects{column->GetRectTransform()->GetRect()};
        for (int i = 0; i < column->GetTransform().GetChildCount(); ++i) {
            const auto* child = dynamic_cast<const engine::RectTransform*>(column->GetTransform().GetChild(i));
            rects.push_back(child->GetRect());
            // The anchored position is packed into a rect of no size, so that comparing two lists
            // covers where a child sits as well as its own rect.
            rects.push_back({child->GetAnchoredPosition().x, child->GetAnchoredPosition().y, 0, 0});
        }
        return rects;
    }

    // These point into objects the constructor creates; sized and element belong to the same
    // object. picture must not be used once its object has been destroyed.
    engine::VerticalLayoutGroup* column = nullptr;
    engine::Text* label = nullptr;
    engine::RectTransform* picture = nullptr;
    engine::RectTransform* sized = nullptr;
    engine::LayoutElement* element = nullptr;
};

TEST_F(LayoutChangesTest, EachChangeIsLaidOutInItsFrameAndTheNextFrameRests) {
    struct Change {
        std::string name;
        std::function<void()> apply;
        bool deferred = false;  // takes effect at the end of the frame (a destroy)
    };
    // The order matters: the picture is hidden before it is shown again, and freed only after the
    // last entry that uses it. The element stays disabled from its entry on, so the two settings
    // made on it afterwards must cause a pass even so.
    const std::vector<Change> changes = {
        {"a text", [&] { label->SetText("A first line\nand a second"); }},
        {"a font size", [&] { label->SetFontSize(30); }},
        {"a line spacing", [&] { label->SetLineSpacing(2); }},
        {"a child hidden", [&] { picture->GetGameObject().SetActive(false); }},
        {"a child shown again", [&] { picture->GetGameObject().SetActive(true); }},
        {"a component disabled", [&] { element->SetEnabled(false); }},
        {"a layout setting", [&] { element->SetPreferred({-1, 60}); }},
        {"a child ignored", [&] { element->SetIgnoreLayout(true); }},
        {"a group setting", [&] { column->SetSpacing(12); }},
        {"a child moved by hand", [&] { picture->SetAnchoredPosition({40, -7}); }},
        {"a child resized by hand", [&] { picture->SetSizeDelta({80, 44}); }},
        {"the sibling order", [&] { sized->SetAsFirstSibling(); }},
        {"a child added", [&] { MakeImage("Added", {0, 0}, {20, 15}, &column->GetTransform()); }},
        {"a child freed", [&] { GameObject::Destroy(&picture->GetGameObject()); }, true},
        {"the column's width", [&] { column->GetRectTransform()->SetSizeDelta({120, 10}); }},
    };
    for (const Change& change : changes) {
        change.apply();
        // A destroy takes effect only at the end of this extra frame, so the pass it causes is due
        // in the next one, after the count has been read.
        if (change.deferred) runtime.Step();
        const std::uint64_t before = engine::LayoutRebuilder::GetRebuildCount();
        runtime.Step();
        EXPECT_GT(engine::LayoutRebuilder::GetRebuildCount(), before) << change.name << " is laid out";
        const std::vector<engine::Rect> laidOut = Rects();
        // Forced twice, so that a layout which would still shift on a second pass is caught as
        // well.
        engine::LayoutRebuilder::Rebuild(*canvas);
        engine::LayoutRebuilder::Rebuild(*canvas);
        EXPECT_EQ(Rects(), laidOut) << change.name << ": a pass run by force moves nothing more";
        // One frame to take up whatever the forced passes left to do; only then is the count read
        // that the next two frames must not raise.
        runtime.Step();
        const std::uint64_t settled = engine::LayoutRebuilder::GetRebuildCount();
        runtime.Step(2);
        EXPECT_EQ(engine::LayoutRebuilder::GetRebuildCount(), settled) << change.name << ": then nothing is laid out";
    }
}

}  // namespace
