/*
 * Resolves item ids for driving scripts: Find looks through the panel's cells, while Ids and Count
 * read the live bag. An item picked up while the panel is not up is therefore listed and counted,
 * although Find fails for it.
 */
#include "items/BagTargetKind.h"

#include <charconv>
#include <optional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/LiveBag.h"
#include "game/QCatPuzzleGame.h"
#include "items/BagPanelCtrl.h"
#include "items/RoomBagItem.h"

namespace Qiro {

namespace {

// The whole text must be a number: "1003" gives 1003, while "1003x", an empty text or a number too
// large for int gives nullopt.
std::optional<int> ItemId(std::string_view id) {
    int item = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), item);
    if (error != std::errc() || end != id.data() + id.size()) return std::nullopt;
    return item;
}

}  // namespace

engine::drive::Result<engine::GameObject*> BagTargetKind::Find(std::string_view id) const {
    const std::optional<int> parsed = ItemId(id);
    if (!parsed) return engine::drive::Outcome::Failure(engine::Str("'", id, "' is not an item id"));
    const int item = *parsed;
    const BagPanelCtrl* bag = BagPanelCtrl::Find();
    if (!bag || !bag->View()) return engine::drive::Outcome::Failure("the bag is not on the screen");
    // A cell may have gone or be empty, so both are ruled out before its id is compared.
    for (const auto& cell : bag->Cells()) {
        if (const RoomBagItem* shown = cell.Get(); shown && shown->GetVo() && shown->GetVo()->ID == item) return &shown->GetGameObject();
    }
    return engine::drive::Outcome::Failure(engine::Str("no cell holds ", item));
}

std::vector<std::string> BagTargetKind::Ids() const {
    std::vector<std::string> ids;
    if (const QCatPuzzleGame* root = QCatPuzzleGame::Instance()) {
        root->GetPropVoDic().ForEach([&](int id, const BagItemVo&) { ids.push_back(std::to_string(id)); });
    }
    return ids;
}

// An id that is not a number counts as 0 here, whereas Find reports it as a failure.
int BagTargetKind::Count(std::string_view id) const {
    const QCatPuzzleGame* root = QCatPuzzleGame::Instance();
    const std::optional<int> item = ItemId(id);
    if (!root || !item) return 0;
    const BagItemVo* held = std::as_const(root->GetPropVoDic()).Find(*item);
    return held ? held->NumPile : 0;
}

}  // namespace Qiro
