#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/EventData.h"
#include "framework/NBEventArgs.h"
#include "input/NBEventTriggerListener.h"
#include "items/PropsName.h"


namespace Qiro {

class BagItemVo;
class IPropsFeatureBase;

// The close-up view's scene objects, on the persistent root "ms_dj_feature_root": child 0
// is the mask (a full-screen sprite whose tap closes the view), child 1 the name canvas
// (drawn through the main camera; its first text shows the item's name), child 2 the
// holder of every close-up. It shows and hides them as the manager says, keeps every
// renderer of the tree on "QiroLayer" in tree order, and keeps the view in front of the
// room's current stage ("E_UpdateStage").
class QPropsFeatureCom : public engine::Component {
public:
    static constexpr int kMaskChild = 0;
    static constexpr int kNameChild = 1;
    static constexpr int kHolderChild = 2;

    // Takes the three children; false (with a diagnostic) when the root has fewer.
    bool InitFunc();
    void ChangeNameContent(const BagItemVo& vo);
    void SetNameContent(const std::string& text);
    // The name alone, for a while; no mask.
    void ShowOnlyName();
    // The name, the mask and the close-up.
    void ShowPropsFeature(IPropsFeatureBase& feature);
    // Puts a new close-up under the holder (keeping its local placement) and renumbers.
    void SetPrefbParent(engine::Transform& transform);
    // Gives every renderer (else canvas) of the tree, in depth-first order, the sorting
    // layer "QiroLayer" and the next number of `counter` as its order.
    static void OrderCollider(engine::Transform& transform, int& counter);
    // Renumbers the whole view.
    void OrderAll();
    // Destroys every close-up.
    void RemoveAllChild();
    // Hides the mask and the name.
    void ClearShow();
    void OnMaskClick(engine::PointerEventData& eventData);
    // The name canvas draws through the director's main camera.
    void InitCamera();
    void UpdateStageFunc(const std::string& tag, const Nimbo::NBEventArgs& args);

    engine::Transform* FeatureRoot() const { return mFeatureRoot.Get(); }
    engine::GameObject* Mask() const { return mDJMask.Get(); }
    engine::GameObject* NameCanvas() const { return mDJNameCanvas.Get(); }
    PropsName* Name() const { return mDJName.get(); }

    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> mDJMask;
    engine::Ref<engine::Transform> mFeatureRoot;
    engine::Ref<engine::GameObject> mDJNameCanvas;
    std::unique_ptr<PropsName> mDJName;
    engine::Ref<Nimbo::NBEventTriggerListener> mClickEventTrigger;
};

}  // namespace Qiro
