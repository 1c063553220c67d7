#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "EscapeSystem.h"
#include "engine/bridge/BridgeModule.h"
#include "engine/bridge/DesktopSdkPlugin.h"
#include "engine/core/GameObject.h"
#include "engine/fsm/FsmComponent.h"
#include "framework/LMUIConfig.h"
#include "framework/NBEventManager.h"
#include "framework/NBUIEvent.h"
#include "game/QCatPuzzleGame.h"
#include "game/QGameSaveDataManager.h"
#include "support/Harness.h"
#include "support/TempFolder.h"
#include "ui/NBUIMananger.h"

namespace hints_test {

// The whole system on the fixture "hints-basic" (or a changed copy of it), started in
// `scene`, on a data folder of the test's (kept, so that a second run can start on it) or
// a fresh one; the ads have started and loaded when it returns.
inline std::unique_ptr<testing_support::Harness> Boot(const std::string& scene, const std::filesystem::path& data = {},
                                                      engine::SystemLanguage language = engine::SystemLanguage::English,
                                                      const std::filesystem::path& content = {}) {
    testing_support::HarnessOptions options;
    options.content = content.empty() ? testing_support::FixtureContent("hints-basic") : content;
    options.scene = scene;
    options.data = data;
    options.language = language;
    options.install = escape_system::InstallEscapeSystem;
    auto harness = std::make_unique<testing_support::Harness>(options);
    harness->Step(12);
    return harness;
}

inline void Post(std::string_view tag, const Nimbo::NBEventArgs& args = {}) { Nimbo::NBEventManager::SP().ExecuteEvent(tag, args); }
inline void ShowUI(int id) { Post(Nimbo::NBUIEvent::UIShow, {id}); }
inline Qiro::QGameSaveDataManager& Save() { return Qiro::QCatPuzzleGame::Instance()->GetQGameSaveDataManager(); }
inline engine::DesktopSdkPlugin& Sdk() { return engine::BridgeModule::Current()->GetSdkPlugin(); }

template <class Ctrl>
Ctrl& Controller(int id) {
    Ctrl* ctrl = Nimbo::NBUIMananger::SP().GetUICtrl<Ctrl>(id);
    if (!ctrl) throw std::runtime_error("no controller for UI id " + std::to_string(id));
    return *ctrl;
}

inline std::string StateOf(testing_support::Harness& harness, std::string_view path) {
    engine::GameObject* object = harness.Find(path);
    if (!object) throw std::runtime_error("no object " + std::string(path));
    return engine::FsmComponent::Find(*object)->GetFsm().GetActiveStateName();
}

}  // namespace hints_test
