#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Qiro {

// Something the close-up view shows and hides: the item's name, or an item's close-up.
// It holds its scene object by reference and never owns it.
class IPropsFeatureBase {
public:
    virtual ~IPropsFeatureBase() = default;

    virtual void SetOwner(engine::GameObject& owner) { mOwner = engine::Ref<engine::GameObject>(&owner); }
    virtual void ShowSelf() = 0;
    // Shown for a while only; nothing in the base.
    virtual void ShowSelf_AfterHide() {}
    virtual void HideSelf() = 0;

    // nullptr once its object has gone.
    engine::GameObject* GetOwner() const { return mOwner.Get(); }

protected:
    void SetOwnerActive(bool active) const {
        if (engine::GameObject* owner = mOwner.Get()) owner->SetActive(active);
    }

    engine::Ref<engine::GameObject> mOwner;
};

// An item's close-up: shown and hidden with its object (which keeps its state machines'
// states while hidden).
class PropsName_Feature final : public IPropsFeatureBase {
public:
    void ShowSelf() override { SetOwnerActive(true); }
    void HideSelf() override { SetOwnerActive(false); }
};

}  // namespace Qiro
