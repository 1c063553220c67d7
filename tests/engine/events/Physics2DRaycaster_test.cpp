/*
 * Builds a small scene in code, with an event system, a camera and box colliders, and checks which
 * boxes a 2D raycaster on the camera reports and in what order. The fixture offers two ways in.
 * Hits asks the current event system directly and returns object names, while Tap feeds a touch to
 * the backend and steps frames so that the click travels through the input module to the
 * recorders. Recorders write to a static log pointer, and the sorting layers are global too, so
 * the fixture sets both up and takes both down around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EventTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventSystem.h"
#include "engine/events/EventSystemModule.h"
#include "engine/events/Physics2DRaycaster.h"
#include "engine/events/StandaloneInputModule.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/serial/Json.h"
#include "support/BareRuntime.h"

using engine::GameObject;
using engine::Vector2;
using Lines = std::vector<std::string>;

namespace {

// Objects answer whether raycasts may hit them now.
class IHitFilter {
public:
    virtual ~IHitFilter() = default;
    virtual bool IsRaycastValid() const = 0;
};

class HitFilter : public engine::Component, public IHitFilter {
public:
    bool valid = true;
    bool IsRaycastValid() const override { return valid; }
};

// Keeps a hit when its object has no filter or one of its filters lets it through.
class FilteringRaycaster : public engine::Physics2DRaycaster {
public:
    // Appends to `results` without clearing it, so hits already in the list stay there. The base
    // class gathers the hits into m_Own first, and the filters then decide which of them go on.
    void Raycast(const engine::PointerEventData& data, std::vector<engine::RaycastResult>& results) override {
        RaycastHits(data, m_Own);
        for (const auto& hit : m_Own) {
            m_Filters.clear();
            hit.GetGameObject()->GetComponents(m_Filters);
            // No filter means keep. With filters, one vote in favour is enough: false and true
            // keeps the hit, false and false drops it.
            bool keep = m_Filters.empty();
            for (const IHitFilter* filter : m_Filters) keep = keep || filter->IsRaycastValid();
            if (keep) results.push_back(hit);
        }
        m_Own.clear();
    }

private:
    // Both lists are scratch space kept between calls, since clear() empties a vector without
    // giving up its capacity.
    std::vector<engine::RaycastResult> m_Own;
    std::vector<IHitFilter*> m_Filters;
};

class Physics2DRaycasterTest : public ::testing::Test {
protected:
    Physics2DRaycasterTest() {
        engine::SortingLayer::Configure(engine::Json::parse(R"({"sortingLayers": ["Default", "Room", "Front"]})"));
        events_test::PointerRecorder::s_Log = &log;
        GameObject::Create("EventSystem").AddComponent<engine::StandaloneInputModule>();
        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.GetTransform().SetLocalPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<engine::Camera>();
        runtime.Step();
    }
    // Members are destroyed after this body, `log` before `runtime`, so objects living in the
    // runtime can outlast the log. The static pointer is therefore dropped first.
    ~Physics2DRaycasterTest() override {
        engine::SortingLayer::Reset();
        events_test::PointerRecorder::s_Log = nullptr;
    }

    // A 2 x 2 box at (x, y, z), with a sprite renderer when a layer is given.
    GameObject& Box(const std::string& name, engine::Vector3 position, const char* layer = nullptr, int order = 0) {
        GameObject& object = GameObject::Create(name);
        object.GetTransform().SetLocalPosition(position);
        object.AddComponent<engine::BoxCollider2D>().SetSize({2, 2});
        object.AddComponent<events_test::PointerRecorder>();
        if (layer) {
            auto& renderer = object.AddComponent<engine::SpriteRenderer>();
            renderer.SetSortingLayerName(layer);
            renderer.SetSortingOrder(order);
        }
        return object;
    }
    // Runs no frame: it asks about the scene as it stands. The names keep the order RaycastAll
    // gives, topmost first.
    Lines Hits(Vector2 screen) {
        engine::PointerEventData data(engine::EventSystem::GetCurrent());
        data.position = screen;
        std::vector<engine::RaycastResult> results;
        engine::EventSystem::GetCurrent()->RaycastAll(data, results);
        Lines names;
        for (const auto& hit : results) names.push_back(hit.GetGameObject()->GetName());
        return names;
    }
    // Press and release go into separate frames, and the second step lets the release be handled
    // before the caller reads the log.
    void Tap(Vector2 p) {
        runtime.Backend().TouchDown(0, p);
        runtime.Step();
        runtime.Backend().TouchUp(0, p);
        runtime.Step();
    }

    testing_support::BareRuntime runtime;
    engine::EventSystemModule events{runtime.Runtime()};
    testing_support::CallLog log;
    engine::Camera* camera = nullptr;
    static constexpr Vector2 kCentre{270, 480};
};

// The camera sits at z = -10, so RoomNear at z = -5 is 5 units away and RoomFar at z = 5 is 15
// away. Layer outranks order: Front with -100 comes before RoomHigh with 3. Plain has no renderer
// and comes last.
TEST_F(Physics2DRaycasterTest, HitsSortByLayerThenOrderThenNearness) {
    auto& raycaster = camera->GetGameObject().AddComponent<engine::Physics2DRaycaster>();
    Box("Plain", {0, 0, 0});
    Box("RoomFar", {0, 0, 5}, "Room", 0);
    Box("RoomNear", {0, 0, -5}, "Room", 0);
    Box("RoomHigh", {0.5f, 0, 0}, "Room", 3);
    Box("Front", {-0.5f, 0, 0}, "Front", -100);
    // Spans x from 1.5 to 3.5, so it misses the centre and is the one box found 2.5 units to the
    // right.
    Box("Elsewhere", {2.5f, 0, 0}, "Front", 100);
    EXPECT_EQ(Hits(kCentre), (Lines{"Front", "RoomHigh", "RoomNear", "RoomFar", "Plain"}));
    raycaster.SetMaxRayIntersections(2);
    EXPECT_EQ(Hits(kCentre), (Lines{"Front", "RoomHigh"})) << "the limit keeps the topmost hits";
    // 2.5 world units right of the centre: 96 pixels per unit on a 540 x 960 screen.
    EXPECT_EQ(Hits({270 + 2.5f * 96, 480}), Lines{"Elsewhere"});
    raycaster.SetEnabled(false);
    EXPECT_TRUE(Hits(kCentre).empty());
}

TEST_F(Physics2DRaycasterTest, DerivedRaycasterFiltersHitsSoThePointerReachesWhatLiesBehind) {
    camera->GetGameObject().AddComponent<FilteringRaycaster>();
    GameObject& top = Box("Top", {0, 0, 0}, "Front");
    GameObject& behind = Box("Behind", {0, 0, 0}, "Room");
    auto& first = top.AddComponent<HitFilter>();
    auto& second = top.AddComponent<HitFilter>();
    // One of the two filters still agrees, so the first tap lands on Top.
    first.valid = false;
    Tap(kCentre);
    // Now both refuse. Top's hit is dropped and the second tap reaches Behind at the same spot.
    second.valid = false;
    Tap(kCentre);
    EXPECT_EQ(log.Matching("Click"), (Lines{"Top.Click", "Behind.Click"}));
    (void)behind;
}

TEST_F(Physics2DRaycasterTest, DisabledCollidersAndInactiveObjectsAreNotHit) {
    camera->GetGameObject().AddComponent<engine::Physics2DRaycaster>();
    GameObject& a = Box("A", {0, 0, 0}, "Front");
    Box("B", {0, 0, 0}, "Room");
    a.GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
    EXPECT_EQ(Hits(kCentre), Lines{"B"});
    // Enabled again first, so that the next check depends on the inactive object alone.
    a.GetComponent<engine::BoxCollider2D>()->SetEnabled(true);
    a.SetActive(false);
    EXPECT_EQ(Hits(kCentre), Lines{"B"});
}

}  // namespace
