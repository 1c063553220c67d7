#pragma once
#include "engine/drive/TargetKinds.h"

namespace Qiro {

// Names bag cells for scripts and tests that drive the game: "bag:1003" is the cell that
// shows item 1003. The ids it can name are the items the bag holds, in the bag's order,
// each counted by its pile.
class BagTargetKind final : public engine::drive::ITargetKind {
public:
    static constexpr const char* kPrefix = "bag";

    engine::drive::Result<engine::GameObject*> Find(std::string_view id) const override;
    std::vector<std::string> Ids() const override;
    // The item's pile in the bag; 0 for an item it does not hold.
    int Count(std::string_view id) const override;
};

}  // namespace Qiro
