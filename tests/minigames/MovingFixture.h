#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/events/EventHandlers.h"
#include "engine/render/Camera.h"
#include "minigames/MinigamesFixture.h"

namespace minigames_test {

inline constexpr const char* kMovingKey = "com.qiro.movingfixture";

// Counts the clicks its object receives.
class ClickProbe : public engine::Component, public engine::IPointerClickHandler {
public:
    int clicks = 0;
    void OnPointerClick(engine::PointerEventData&) override { ++clicks; }
};

inline void RegisterMovingTestTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::TypeRegistry::Get().Component<ClickProbe>("ClickProbe");
}

// Where the main camera shows a world point (z 0) on the screen.
inline engine::Vector2 ScreenOf(engine::Vector2 world) {
    const engine::Vector3 screen = engine::Camera::GetMain()->WorldToScreenPoint({world.x, world.y, 0});
    return {screen.x, screen.y};
}

// A harness on one scene of the fixture of the mini-games moved by hand; `expected`
// announces the diagnostics the scene is meant to give.
class MovingTest : public FixtureRoomTest {
protected:
    MovingTest() : FixtureRoomTest(kMovingKey) {}

    void Open(const std::string& scene, const std::vector<std::string>& expected = {}, float frameTime = 1.0f / 60.0f) {
        harness.reset();
        RegisterMovingTestTypes();
        testing_support::HarnessOptions options = MinigamesOptions(scene, data.Path());
        options.content = testing_support::FixtureContent("minigames-moving");
        options.frameTime = frameTime;
        harness = std::make_unique<testing_support::Harness>(options);
        for (const std::string& text : expected) harness->Logs().Expect(text);
        harness->Step(2);
    }
    void Drag(std::string_view from, std::string_view to) {
        const engine::drive::Outcome dragged = harness->Drive().Drag(from, to);
        ASSERT_TRUE(dragged) << dragged.Message();
    }
};

}  // namespace minigames_test
