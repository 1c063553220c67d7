/*
 * Computes the flat distance in Store, called on entering and on each update.
 */
#include "actions/LMVector2Distance.h"

#include <glm/geometric.hpp>

#include "actions/ActionSupport.h"

namespace Lumo {

void LMVector2Distance::Store() {
    if (storeDistance.IsNone()) return;
    const engine::Vector3 a = ValueOrZero(oneVariable);
    const engine::Vector3 b = ValueOrZero(towVariable);
    // For (1, 2, 9) and (4, 6, 0) the differences are -3 and -4, so 5 is stored.
    storeDistance.SetValue(glm::length(engine::Vector2(a.x - b.x, a.y - b.y)));
}

void LMVector2Distance::OnEnter() {
    Store();
    if (!everyFrame) Finish();
}

void LMVector2Distance::OnUpdate() { Store(); }

}  // namespace Lumo
