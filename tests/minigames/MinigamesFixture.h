#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "EscapeSystem.h"
#include "engine/core/GameObject.h"
#include "engine/fsm/FsmComponent.h"
#include "engine/serial/Json.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/sound/HeadlessAudioMixer.h"
#include "engine/sound/SoundModule.h"
#include "framework/NBEventManager.h"
#include "framework/QConst.h"
#include "game/QCatPuzzleGame.h"
#include "game/QGameSaveDataManager.h"
#include "support/Harness.h"
#include "support/TempFolder.h"
#include "support/framework/SaveFiles.h"

namespace minigames_test {

inline constexpr const char* kFixtureKey = "com.qiro.minigamesfixture";

inline engine::HeadlessAudioMixer& Mixer() {
    return static_cast<engine::HeadlessAudioMixer&>(engine::SoundModule::Find()->GetMixer());
}
inline Qiro::QGameSaveDataManager& SaveStore() { return Qiro::QCatPuzzleGame::Instance()->GetQGameSaveDataManager(); }
// The saved state of a puzzle in memory; nothing when none is stored.
inline std::optional<std::vector<int>> Saved(int id) {
    const std::vector<int>* saved = SaveStore().GetPuzzleData(id);
    return saved ? std::optional<std::vector<int>>(*saved) : std::nullopt;
}

// Notes every "SetState" its object receives, with what the save store held for the
// object's puzzle and how many sounds had started at that moment.
class PuzzleProbe : public engine::Component {
public:
    struct Report {
        std::string state;
        std::optional<std::vector<int>> saved;
        std::size_t soundsStarted = 0;
    };
    int puzzleId = 0;
    std::vector<Report> reports;

    bool ReceiveMessage(std::string_view message, const engine::MessageValue& value) override {
        if (message != "SetState") return false;
        const std::string* state = std::get_if<std::string>(&value);
        reports.push_back({state ? *state : std::string(), Saved(puzzleId), Mixer().GetStartedCount()});
        return true;
    }
    std::string States() const {
        std::string all;
        for (const Report& report : reports) all += (all.empty() ? "" : " ") + report.state;
        return all;
    }
};

inline void RegisterTestTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::TypeRegistry::Get().Component<PuzzleProbe>("PuzzleProbe").Field("puzzleId", &PuzzleProbe::puzzleId);
}

inline testing_support::HarnessOptions MinigamesOptions(const std::string& scene, const std::filesystem::path& data) {
    RegisterTestTypes();
    testing_support::HarnessOptions options;
    options.content = testing_support::FixtureContent("minigames-basic");
    options.scene = scene;
    options.data = data;
    options.install = escape_system::InstallEscapeSystem;
    return options;
}

// A harness on a scene of a fixture game, on a data folder kept over restarts; `key` is
// the game's package identifier, which its save files are enciphered under.
class FixtureRoomTest : public ::testing::Test {
protected:
    explicit FixtureRoomTest(const char* key) : m_Key(key) {}

    engine::GameObject& Object(std::string_view path) const {
        engine::GameObject* object = harness->Find(path);
        if (!object) throw std::runtime_error("no object " + std::string(path));
        return *object;
    }
    template <class T>
    T& Get(std::string_view path) const {
        T* component = Object(path).GetComponent<T>();
        if (!component) throw std::runtime_error("no such component on " + std::string(path));
        return *component;
    }
    std::string StateOf(std::string_view path) const { return Get<engine::FsmComponent>(path).GetFsm().GetActiveStateName(); }
    void Tap(std::string_view path) {
        const engine::drive::Outcome tapped = harness->Drive().Tap(path);
        ASSERT_TRUE(tapped) << tapped.Message();
    }
    std::optional<engine::Json> UserData() const {
        std::optional<std::string> text = testing_support::ReadSaveFile(data.Path(), Qiro::QConst::O_GameSaveDataPath, m_Key);
        if (!text) return std::nullopt;
        return engine::Json::parse(*text);
    }

    testing_support::TempFolder data{"escape-minigames"};
    std::unique_ptr<testing_support::Harness> harness;

private:
    const char* m_Key;
};

// A harness on one scene of the rule puzzles' and locks' fixture.
class MinigamesTest : public FixtureRoomTest {
protected:
    MinigamesTest() : FixtureRoomTest(kFixtureKey) {}

    // The fixture's rooms hold one deliberate mistake each, which the loader reports.
    void Open(const std::string& scene) {
        harness.reset();
        harness = std::make_unique<testing_support::Harness>(MinigamesOptions(scene, data.Path()));
        harness->Logs().Expect("Scenes/Puzzles.json: Lost: QGamePlayContext: no row 99 in Configs/MTAnswerCfg: the puzzle takes no input");
        harness->Logs().Expect("Scenes/Locks.json: Blank: PasswordCtrl: rightPassword is empty: the lock never opens");
        harness->Step(2);
    }
};

}  // namespace minigames_test
