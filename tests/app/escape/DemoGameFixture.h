#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "EscapeSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/drive/TargetLookup.h"
#include "engine/fsm/FsmComponent.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/serial/Json.h"
#include "framework/QConst.h"
#include "game/QCatPuzzleGame.h"
#include "game/QGameSaveDataManager.h"
#include "support/Harness.h"
#include "support/TempFolder.h"
#include "support/framework/SaveFiles.h"

namespace demo_test {

// The demo game's save key: its package identifier.
inline constexpr const char* kDemoKey = "com.qiro.escape";

// The demo game from its title or one of its scenes, on a data folder of the test's, so
// that it can be started again on the same folder.
class DemoGameTest : public ::testing::Test {
protected:
    void Start(const std::string& scene = {}, engine::SystemLanguage language = engine::SystemLanguage::English) {
        harness.reset();
        harness = std::make_unique<testing_support::Harness>(testing_support::HarnessOptions{.content = testing_support::DemoContent(),
                                                                                            .scene = scene,
                                                                                            .data = data.Path(),
                                                                                            .language = language,
                                                                                            .install = escape_system::InstallEscapeSystem});
        harness->Step();
    }
    std::string Scene() const { return engine::SceneManager::GetActiveScene().GetName(); }
    // The object a script would name, active or not; fails the test when there is none.
    engine::GameObject& Object(std::string_view target) const {
        const auto found = engine::drive::FindTarget(target);
        if (!found) throw std::runtime_error(found.Message());
        return **found;
    }
    bool Shows(std::string_view target) const {
        const auto found = engine::drive::FindTarget(target);
        return found && (*found)->IsActiveInHierarchy();
    }
    engine::FsmComponent& Machine(std::string_view object) const { return *engine::FsmComponent::Find(Object(object)); }
    std::string StateOf(std::string_view object) const { return Machine(object).GetFsm().GetActiveStateName(); }
    std::string SpriteOf(std::string_view object) const {
        return Object(object).GetComponent<engine::SpriteRenderer>()->GetSprite()->GetName();
    }
    // Taps as a player does (a covered object fails the test) and waits out what the tap
    // started (an opening, a scene change's fade).
    void Tap(std::string_view object, float seconds = 1.0f) {
        const engine::drive::Outcome tapped = harness->Drive().Tap(object);
        EXPECT_TRUE(tapped) << tapped.Message();
        harness->StepSeconds(seconds);
    }
    void Drag(std::string_view from, std::string_view to, float seconds = 1.0f) {
        const engine::drive::Outcome dragged = harness->Drive().Drag(from, to);
        EXPECT_TRUE(dragged) << dragged.Message();
        harness->StepSeconds(seconds);
    }
    // A new game's title asks for the user agreement over everything; the player agrees.
    void AgreeIfAsked() {
        if (Shows("Canvas/Agreement")) Tap("Canvas/Agreement/Box/Agree", 0.1f);
    }
    // A level shows an interstitial when it starts (once the ads have loaded, a moment
    // after launch); a player waits it out and closes it.
    void CloseLevelAd() {
        const engine::drive::Outcome closed = harness->Drive().CloseAd(10);
        EXPECT_TRUE(closed) << closed.Message();
    }
    // Waits for a dialog and taps its lines away as a player reads them.
    void ReadDialog() {
        for (int wait = 0; wait < 8 && !Shows(kDialog); ++wait) harness->StepSeconds(0.5f);
        for (int line = 0; line < 8 && Shows(kDialog); ++line) Tap(kDialogResponse, 3.0f);
        EXPECT_FALSE(Shows(kDialog)) << "the dialog is over";
    }
    // Skips the Hall's first-time guide with its skip control and closes its summary, as a
    // player who knows the controls does; the room's objects take taps in any order then.
    void SkipGuide() {
        Tap("Guide/GuideMask/GuideSkip");
        Tap("NBUICanvas/GuidePanel/GuideOk");
        EXPECT_FALSE(Shows("Guide/GuideMask")) << "the guide is over";
    }
    engine::Json UserData() const {
        return engine::Json::parse(*testing_support::ReadSaveFile(data.Path(), Qiro::QConst::O_GameSaveDataPath, kDemoKey));
    }
    Qiro::QGameSaveDataManager& Progress() const { return Qiro::QCatPuzzleGame::Instance()->GetQGameSaveDataManager(); }

    static constexpr const char* kDialog = "NBUICanvas/DialogPanel";
    static constexpr const char* kDialogResponse = "NBUICanvas/DialogPanel/Response";

    testing_support::TempFolder data{"escape-demo"};
    std::unique_ptr<testing_support::Harness> harness;
};

}  // namespace demo_test
