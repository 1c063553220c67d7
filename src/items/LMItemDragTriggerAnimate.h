#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/ITriggerHandler2D.h"
#include "items/LMItemDragTriggerBase.h"

namespace engine {
class Collider2D;
}

namespace Lumo {

// A drag icon that reacts while it is over a room object named in the dragged item's
// Triggers: its trigger collider entering the first such object plays EnterAnimateName
// on the icon's animator, leaving the last one plays ExitAnimateName. Overlaps with any
// other object, or with an item that lists no Triggers, are ignored.
class LMItemDragTriggerAnimate : public LMItemDragTriggerBase, public engine::ITriggerHandler2D {
public:
    std::string EnterAnimateName;
    std::string ExitAnimateName;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    // The listed objects the icon overlaps now.
    int GetCount() const { return m_Count; }

private:
    bool IsListed(const engine::Collider2D& other) const;
    void Play(const std::string& state);

    engine::Ref<engine::Animator> m_Animator;
    int m_Count = 0;
};

}  // namespace Lumo
