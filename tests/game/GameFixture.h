#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "EscapeSystem.h"
#include "engine/fsm/FsmComponent.h"
#include "engine/serial/Json.h"
#include "framework/NBEventManager.h"
#include "framework/QConst.h"
#include "game/QCatPuzzleGame.h"
#include "support/Harness.h"
#include "support/TempFolder.h"
#include "support/framework/SaveFiles.h"

namespace game_test {

inline constexpr const char* kFixtureKey = "com.qiro.gamefixture";

// The whole system on the fixture "game-basic", on a data folder of the test's (kept, so
// that a second harness can start on it) or a fresh one.
inline testing_support::HarnessOptions GameOptions(const std::string& scene = {}, const std::filesystem::path& data = {}) {
    testing_support::HarnessOptions options;
    options.content = testing_support::FixtureContent("game-basic");
    options.scene = scene;
    options.data = data;
    options.install = escape_system::InstallEscapeSystem;
    return options;
}

inline Qiro::QCatPuzzleGame& Root() { return *Qiro::QCatPuzzleGame::Instance(); }

inline void Post(std::string_view tag, const Nimbo::NBEventArgs& args = {}) { Nimbo::NBEventManager::SP().ExecuteEvent(tag, args); }

// The fixture copied to a temporary folder, so that a test can add or change a file.
class FixtureCopy {
public:
    FixtureCopy() {
        std::filesystem::copy(testing_support::FixtureContent("game-basic"), m_Folder.Path(), std::filesystem::copy_options::recursive);
    }
    const std::filesystem::path& Path() const { return m_Folder.Path(); }
    void Write(const std::filesystem::path& file, std::string_view text) const { m_Folder.Write(file, text); }

private:
    testing_support::TempFolder m_Folder{"escape-game"};
};

// A save file of the data folder, deciphered and parsed; nothing when it is missing.
inline std::optional<engine::Json> SaveFile(const std::filesystem::path& data, std::string_view name,
                                            std::string_view key = kFixtureKey) {
    std::optional<std::string> text = testing_support::ReadSaveFile(data, name, key);
    if (!text) return std::nullopt;
    return engine::Json::parse(*text);
}
inline std::optional<engine::Json> UserData(const std::filesystem::path& data) { return SaveFile(data, Qiro::QConst::O_GameSaveDataPath); }
inline std::optional<engine::Json> PmData(const std::filesystem::path& data) { return SaveFile(data, Qiro::QConst::O_PMSaveFileName); }

// The machine of a root or nested object, active or not (by path from a root).
inline engine::FsmComponent& Machine(testing_support::Harness& harness, std::string_view path) {
    engine::GameObject* object = harness.Find(path);
    if (!object) throw std::runtime_error("no object " + std::string(path));
    return *engine::FsmComponent::Find(*object);
}

}  // namespace game_test
