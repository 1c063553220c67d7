#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "EscapeSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/fsm/FsmComponent.h"
#include "engine/serial/Json.h"
#include "engine/serial/TypeRegistry.h"
#include "framework/LMEvent.h"
#include "framework/NBEventManager.h"
#include "framework/QConst.h"
#include "game/LiveBag.h"
#include "game/QCatPuzzleGame.h"
#include "items/BagPanelCtrl.h"
#include "items/RoomBagItem.h"
#include "support/Harness.h"
#include "support/SceneRoots.h"
#include "support/TempFolder.h"
#include "support/framework/EventRecorder.h"
#include "support/framework/SaveFiles.h"

namespace items_test {

inline constexpr const char* kFixtureKey = "com.qiro.itemsfixture";

// Counts the messages its object receives by name (the drag icon's animation clips report
// "Tilted" and "Levelled" when they start).
class PlayTally : public engine::Component {
public:
    std::map<std::string, int, std::less<>> counts;
    bool ReceiveMessage(std::string_view message, const engine::MessageValue&) override {
        ++counts[std::string(message)];
        return true;
    }
    int Of(std::string_view message) const {
        auto it = counts.find(message);
        return it == counts.end() ? 0 : it->second;
    }
};

inline void RegisterTestTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::TypeRegistry::Get().Component<PlayTally>("PlayTally");
}

// The whole system on the fixture "items-basic" (or a copy of it), on a data folder of
// the test's or a fresh one.
inline testing_support::HarnessOptions ItemsOptions(const std::string& scene = "Room", const std::filesystem::path& data = {},
                                                    const std::filesystem::path& content = {}) {
    RegisterTestTypes();
    testing_support::HarnessOptions options;
    options.content = content.empty() ? testing_support::FixtureContent("items-basic") : content;
    options.scene = scene;
    options.data = data;
    options.install = escape_system::InstallEscapeSystem;
    return options;
}

inline void Post(std::string_view tag, const Nimbo::NBEventArgs& args = {}) { Nimbo::NBEventManager::SP().ExecuteEvent(tag, args); }
inline void Add(int id) { Post(Lumo::LMEvent::BagAddItem, {id}); }

inline Qiro::BagPanelCtrl& Bag() { return *Qiro::BagPanelCtrl::Find(); }
inline Qiro::LiveBag& LiveBag() { return Qiro::QCatPuzzleGame::Instance()->GetPropVoDic(); }

// The items in the bag in display order, with their counts.
inline std::vector<std::pair<int, int>> Contents() {
    std::vector<std::pair<int, int>> held;
    LiveBag().ForEach([&](int id, const Qiro::BagItemVo& item) { held.emplace_back(id, item.NumPile); });
    return held;
}
// What each cell shows: its item's id, 0 for an empty cell.
inline std::vector<int> CellItems() {
    std::vector<int> ids;
    for (const auto& cell : Bag().Cells()) ids.push_back(cell && cell->GetVo() ? cell->GetVo()->ID : 0);
    return ids;
}
inline Qiro::RoomBagItem& Cell(std::size_t index) { return *Bag().Cells().at(index).Get(); }

// The path of an object from its root, as the harness finds objects.
inline std::string PathOf(const engine::GameObject& object) {
    std::string path = object.GetName();
    for (const engine::GameObject* up = object.GetParentObject(); up; up = up->GetParentObject()) path = up->GetName() + "/" + path;
    return path;
}
inline engine::Vector2 CellPoint(testing_support::Harness& harness, std::size_t index) {
    return harness.ScreenPointOf(PathOf(Cell(index).GetGameObject()));
}

// A root object by name, active or not.
inline engine::GameObject& Object(std::string_view name) { return testing_support::RootObject(name); }
inline engine::FsmComponent& Machine(std::string_view object, std::string_view fsmName = {}) {
    return *engine::FsmComponent::Find(Object(object), fsmName);
}
inline std::string StateOf(std::string_view object, std::string_view fsmName = {}) {
    return Machine(object, fsmName).GetFsm().GetActiveStateName();
}

// A save file of the data folder, deciphered and parsed; nothing when it is missing.
inline std::optional<engine::Json> SaveFile(const std::filesystem::path& data, std::string_view name) {
    std::optional<std::string> text = testing_support::ReadSaveFile(data, name, kFixtureKey);
    if (!text) return std::nullopt;
    return engine::Json::parse(*text);
}

// A harness on one scene of the fixture, stepped until the level's bag is up.
class ItemsTest : public ::testing::Test {
protected:
    void Open(const std::string& scene = "Room", const std::filesystem::path& content = {}) {
        harness = std::make_unique<testing_support::Harness>(ItemsOptions(scene, data.Path(), content));
        harness->Step(2);
    }
    // Presses a bag cell and drags it sideways past its threshold, then on to `to`.
    void DragCellTo(std::size_t index, engine::Vector2 to) {
        const engine::Vector2 from = CellPoint(*harness, index);
        harness->Drag(from, to, 12);
    }
    void DragCellTo(std::size_t index, std::string_view target) { DragCellTo(index, harness->ScreenPointOf(target)); }
    // Lets a dialog type its one line out and taps it away, as a player reads one: the
    // dialog panel takes every tap while it shows.
    void ReadDialog() {
        harness->StepSeconds(1);
        const engine::drive::Outcome tapped = harness->Drive().Tap("NBUICanvas/DialogPanel/Response");
        ASSERT_TRUE(tapped) << tapped.Message();
        harness->Step();  // the panel's button answers a click on the frame after it
        ASSERT_GT(events.Count(Qiro::QConst::E_DialogOver), 0) << "the dialog is over";
    }
    std::optional<engine::Json> UserData() const { return SaveFile(data.Path(), Qiro::QConst::O_GameSaveDataPath); }
    std::optional<engine::Json> PmData() const { return SaveFile(data.Path(), Qiro::QConst::O_PMSaveFileName); }

    testing_support::TempFolder data{"escape-items"};
    std::unique_ptr<testing_support::Harness> harness;
    testing_support::EventRecorder events;
};

}  // namespace items_test
