#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "UiWorld.h"
#include "engine/events/EventTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/widgets/RectMask2D.h"

namespace {

using engine::GameObject;

// A pointer over a camera canvas is made into a world ray once per raycaster, however many
// graphics and masks lie under it; and the hits stay what testing each rect alone gives.
class RaycastConversionsTest : public ::testing::Test, public widgets_test::UiWorld {
protected:
    RaycastConversionsTest() {
        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.GetTransform().SetLocalPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<engine::Camera>();
        canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
        runtime.Step();
    }

    // Conversions made by one raycast of every raycaster at the point, and its top hit.
    std::uint64_t ConversionsOfOneRaycast(engine::Vector2 point, std::string& top) const {
        const std::uint64_t before = engine::Camera::GetScreenToWorldCount();
        top = events_test::TopHit(point);
        return engine::Camera::GetScreenToWorldCount() - before;
    }

    engine::Camera* camera = nullptr;
};

TEST_F(RaycastConversionsTest, OneConversionPerEventWhateverTheGraphicsUnderThePointer) {
    struct Case {
        int stacked;  // images under the pointer, each on top of the last
        int beside;   // images elsewhere
        const char* top;
    };
    const Case cases[] = {{1, 0, "Stacked0"}, {6, 3, "Stacked5"}, {40, 40, "Stacked39"}};
    for (const Case& c : cases) {
        engine::Image& group = MakeImage("Group", {0, 0}, {540, 960});
        group.SetRaycastTarget(false);
        engine::Transform* parent = &group.GetTransform();
        for (int i = 0; i < c.stacked; ++i) MakeImage("Stacked" + std::to_string(i), {0, 0}, {100, 100}, parent);
        for (int i = 0; i < c.beside; ++i) MakeImage("Beside" + std::to_string(i), {-200, 300}, {50, 50}, parent);
        runtime.Step();
        std::string top;
        EXPECT_EQ(ConversionsOfOneRaycast({270, 480}, top), 1u) << c.stacked << " stacked";
        EXPECT_EQ(top, c.top);
        EXPECT_EQ(ConversionsOfOneRaycast({70, 780}, top), 1u) << c.beside << " beside";
        EXPECT_EQ(top, c.beside ? "Beside" + std::to_string(c.beside - 1) : "");
        engine::Object::Destroy(&group.GetGameObject());
        runtime.Step();
    }
}

TEST_F(RaycastConversionsTest, MasksShareThePointersRayAndStillClip) {
    engine::Image& clip = MakeImage("Clip", {0, 0}, {100, 100});
    clip.SetRaycastTarget(false);
    clip.GetGameObject().AddComponent<engine::RectMask2D>();
    MakeImage("Inside", {0, 0}, {300, 300}, &clip.GetTransform());
    MakeImage("Under", {0, 0}, {400, 400});
    clip.GetTransform().SetAsLastSibling();
    runtime.Step();
    std::string top;
    EXPECT_EQ(ConversionsOfOneRaycast({270, 480}, top), 1u);
    EXPECT_EQ(top, "Inside");
    EXPECT_EQ(ConversionsOfOneRaycast({270 + 120, 480}, top), 1u);
    EXPECT_EQ(top, "Under") << "outside the mask its child is not hit";
}

}  // namespace
