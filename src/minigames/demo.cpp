/*
 * Switches between the objects of a set, remembering the shown one in showgas so that the next
 * change can hide it.
 */
#include "minigames/demo.h"

namespace Qiro {

void demo::Start() {
    for (const auto& object : gas) {
        if (engine::GameObject* shown = object.Get()) shown->SetActive(false);
    }
    ChageValue(0);
}

void demo::ChageValue(int index) {
    if (engine::GameObject* shown = showgas.Get()) shown->SetActive(false);
    showgas = {};
    // showgas is already cleared, so a bad index or an empty set leaves it empty. A negative index
    // must be caught before the cast makes it a huge unsigned number.
    if (index < 0 || static_cast<std::size_t>(index) >= gas.size()) return;
    showgas = gas[static_cast<std::size_t>(index)];
    if (engine::GameObject* shown = showgas.Get()) shown->SetActive(true);
}

}  // namespace Qiro
