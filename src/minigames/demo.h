#pragma once
// demo: shows one object of a set at a time (the puffs of dust of a sheet, the looks of a
// lantern).
//
// Content: "gas", the objects. At start all are hidden but the first; the message
// "ChageValue" with an index hides the one shown and shows that one (an index that is not
// in the set shows nothing).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Qiro {

class demo : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> gas;

    engine::Ref<engine::GameObject> showgas;

    void Start() override;
    void ChageValue(int index);
};

}  // namespace Qiro
