#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "framework/BagItemVo.h"
#include "input/INBRaycastFilter.h"

namespace Lumo {

// On a drag icon's template: knows the item being dragged from the start of the drag to
// the end of the icon, for reactions of the icon while it is dragged (LMItemDragTriggerAnimate).
// The icon's colliders serve those reactions only: it never takes pointer raycasts, so
// that the drop target under the finger stays reachable.
class LMItemDragTriggerBase : public engine::Component, public Nimbo::INBRaycastFilter {
public:
    void SetItem(const Qiro::BagItemVo& item) { m_BagItemVo = item; }
    // nullptr before the drag has started and after the icon has gone.
    const Qiro::BagItemVo* GetItem() const { return m_BagItemVo ? &*m_BagItemVo : nullptr; }

    bool IsRaycastValid() override { return false; }
    void OnDestroy() override { m_BagItemVo.reset(); }

protected:
    std::optional<Qiro::BagItemVo> m_BagItemVo;
};

}  // namespace Lumo
