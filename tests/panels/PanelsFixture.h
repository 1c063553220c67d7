#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/drive/TargetLookup.h"
#include "framework/NBDirector.h"
#include "game/GameFixture.h"
#include "game/QCatPuzzleGame.h"
#include "game/QGameSaveDataManager.h"
#include "support/Harness.h"
#include "support/framework/EventRecorder.h"

namespace panels_test {

inline constexpr const char* kHud = "NBUICanvas/GameUI/";

// The whole system on the game fixture, from its neutral first scene, on a data folder of
// the test's (so that a second start can use it), with the bus's events recorded.
class PanelsTest : public ::testing::Test {
protected:
    PanelsTest() { Start(); }

    void Start(const std::string& scene = "Hub") {
        harness.reset();
        harness = std::make_unique<testing_support::Harness>(game_test::GameOptions(scene, data.Path()));
        harness->Step();
    }
    // Loads a scene as the director does, without the scene change's fade.
    void Load(const std::string& scene) {
        ASSERT_TRUE(Nimbo::NBDirector::SP()->LoadScene(scene));
        harness->Step(2);
    }
    // The object a script would name, active or not; throws when there is none.
    static engine::GameObject& Part(std::string_view target) {
        const auto found = engine::drive::FindTarget(target);
        if (!found) throw std::runtime_error(found.Message());
        return **found;
    }
    static bool Shows(std::string_view target) {
        const auto found = engine::drive::FindTarget(target);
        return found && (*found)->IsActiveInHierarchy();
    }
    static std::string Hud(std::string_view part) { return std::string(kHud) + std::string(part); }
    // Taps as a player does (a hidden or covered target fails the test), then lets the
    // button's next-frame click through.
    void Tap(std::string_view target) {
        const engine::drive::Outcome tapped = harness->Drive().Tap(target);
        EXPECT_TRUE(tapped) << tapped.Message();
        harness->Step(2);
    }
    static Qiro::QGameSaveDataManager& Progress() { return Qiro::QCatPuzzleGame::Instance()->GetQGameSaveDataManager(); }
    engine::Json UserData() const { return *game_test::UserData(data.Path()); }

    testing_support::TempFolder data{"escape-panels"};
    std::unique_ptr<testing_support::Harness> harness;
    testing_support::EventRecorder events;
};

}  // namespace panels_test
