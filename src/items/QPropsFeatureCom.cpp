/*
 * Carries out the scene side of the close-up view. InitFunc binds the three children and
 * subscribes to mask taps and stage changes; until it has succeeded the references stay empty, and
 * the show and hide methods skip what is not there. A new close-up is numbered together with the
 * rest of the tree, so one counter decides what draws over what. A mask tap hides nothing
 * directly: it goes out over the event bus and comes back as ClearShow. OnDestroy undoes both
 * subscriptions and ends the name's timer.
 */
#include "items/QPropsFeatureCom.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/widgets/Canvas.h"
#include "framework/BagItemVo.h"
#include "framework/LMConfig.h"
#include "framework/LMHelpUtils.h"
#include "framework/NBDirector.h"
#include "framework/NBEventManager.h"
#include "framework/QConst.h"
#include "input/NBEventTriggerListener.h"
#include "items/IPropsFeatureBase.h"

namespace Qiro {
namespace {

// Puts every renderer of the object on the close-ups' layer at `order`; false when it has none.
bool SetRendererOrder(const engine::GameObject& object, int order) {
    // An object with several of these renderers gives them the same order and still uses up one
    // number.
    bool any = false;
    auto place = [&](auto* renderer) {
        if (!renderer) return;
        renderer->SetSortingLayerName(QConst::O_SortingLayerName);
        renderer->SetSortingOrder(order);
        any = true;
    };
    place(object.GetComponent<engine::SpriteRenderer>());
    place(object.GetComponent<engine::TextMesh>());
    place(object.GetComponent<engine::ParticleSystem>());
    return any;
}

}  // namespace

bool QPropsFeatureCom::InitFunc() {
    engine::Transform& root = GetTransform();
    // kHolderChild is an index, so the count must exceed it: two children fail, three pass.
    if (root.GetChildCount() <= kHolderChild) {
        engine::Log::Error(engine::Str("QPropsFeatureCom on '", GetGameObject().GetName(),
                                       "': needs three children (the mask, the name canvas, the close-up holder), has ",
                                       root.GetChildCount(), "; no close-up or item name can be shown"));
        return false;
    }
    mDJMask = engine::Ref<engine::GameObject>(&root.GetChild(kMaskChild)->GetGameObject());
    mDJNameCanvas = engine::Ref<engine::GameObject>(&root.GetChild(kNameChild)->GetGameObject());
    mFeatureRoot = engine::Ref<engine::Transform>(root.GetChild(kHolderChild));

    Nimbo::NBEventTriggerListener& listener = Nimbo::NBEventTriggerListener::Get(*mDJMask);
    mClickEventTrigger = engine::Ref<Nimbo::NBEventTriggerListener>(&listener);
    listener.OnClick.Connect([this](engine::GameObject&, engine::PointerEventData& data) { OnMaskClick(data); }, this);

    mDJName = std::make_unique<PropsName>(PropsName::kShowSeconds);
    mDJName->SetOwner(*mDJNameCanvas);
    Nimbo::NBEventManager::SP().AddEvent(
        QConst::E_UpdateStage, [this](const std::string& tag, const Nimbo::NBEventArgs& args) { UpdateStageFunc(tag, args); }, this);
    return true;
}

void QPropsFeatureCom::OnDestroy() {
    // The listener sits on the mask and may be gone before this component, hence the check; `this`
    // is the owner key given at Connect.
    if (Nimbo::NBEventTriggerListener* listener = mClickEventTrigger.Get()) listener->OnClick.DisconnectOwner(this);
    if (Nimbo::NBEventManager::HasInstance()) Nimbo::NBEventManager::SP().RemoveAllEvent(this);
    // Destroying the PropsName cancels a timed hide that is still pending.
    mDJName.reset();
}

void QPropsFeatureCom::ChangeNameContent(const BagItemVo& vo) { SetNameContent(vo.LangTxt.Get(Lumo::LMHelpUtils::SystemLanguage())); }

void QPropsFeatureCom::SetNameContent(const std::string& text) {
    if (mDJName) mDJName->SetContent(text);
}

void QPropsFeatureCom::ShowOnlyName() {
    if (engine::GameObject* mask = mDJMask.Get()) mask->SetActive(false);
    if (mDJName) mDJName->ShowSelf_AfterHide();
}

void QPropsFeatureCom::ShowPropsFeature(IPropsFeatureBase& feature) {
    // The untimed show: the name stays up as long as the close-up does, and a hide left pending by
    // ShowOnlyName is cancelled.
    if (mDJName) mDJName->ShowSelf();
    if (engine::GameObject* mask = mDJMask.Get()) mask->SetActive(true);
    feature.ShowSelf();
}

void QPropsFeatureCom::SetPrefbParent(engine::Transform& transform) {
    if (engine::Transform* holder = mFeatureRoot.Get()) transform.SetParent(holder, false);
    OrderAll();
}

// The counter is passed by reference, so numbering runs on from one subtree into the next sibling.
// With a bare root, the mask sprite gets 0, the name canvas 1, a close-up's first sprite 2 and
// that sprite's child 3. An object with neither renderer nor canvas takes no number, but its
// children are still visited.
void QPropsFeatureCom::OrderCollider(engine::Transform& transform, int& counter) {
    const engine::GameObject& object = transform.GetGameObject();
    bool numbered = SetRendererOrder(object, counter);
    if (!numbered) {
        if (auto* canvas = object.GetComponent<engine::Canvas>()) {
            canvas->SetSortingLayerName(QConst::O_SortingLayerName);
            canvas->SetSortingOrder(counter);
            numbered = true;
        }
    }
    if (numbered) ++counter;
    for (int i = 0; i < transform.GetChildCount(); ++i) OrderCollider(*transform.GetChild(i), counter);
}

void QPropsFeatureCom::OrderAll() {
    int counter = 0;
    OrderCollider(GetTransform(), counter);
}

void QPropsFeatureCom::RemoveAllChild() {
    engine::Transform* holder = mFeatureRoot.Get();
    if (!holder) return;
    for (int i = 0; i < holder->GetChildCount(); ++i) engine::Object::Destroy(&holder->GetChild(i)->GetGameObject());
}

void QPropsFeatureCom::ClearShow() {
    if (engine::GameObject* mask = mDJMask.Get(); mask && mask->IsActiveSelf()) mask->SetActive(false);
    if (mDJName) mDJName->HideSelf();
}

void QPropsFeatureCom::OnMaskClick(engine::PointerEventData&) {
    // The manager answers this event by hiding the close-up and calling ClearShow, so a tap on the
    // mask and a deselection from elsewhere end in the same state.
    Nimbo::NBEventManager::SP().ExecuteEvent(QConst::E_UnSelectBagItem);
}

void QPropsFeatureCom::InitCamera() {
    engine::GameObject* name = mDJNameCanvas.Get();
    auto* canvas = name ? name->GetComponent<engine::Canvas>() : nullptr;
    const Nimbo::NBDirector* director = Nimbo::NBDirector::SP();
    // The Canvas must sit on the name child itself; without it, or without a director, nothing
    // changes.
    if (canvas && director) canvas->SetWorldCamera(director->MainCamera());
}

void QPropsFeatureCom::UpdateStageFunc(const std::string& tag, const Nimbo::NBEventArgs& args) {
    int stage = 0;
    const engine::Transform* holder = mFeatureRoot.Get();
    if (!holder || !args.Read(tag, stage)) return;
    const engine::Vector3 held = holder->GetLocalPosition();
    // Stages count from 1: stage 1 gives x = 0 and stage 3 gives twice the interval. Arguments
    // that cannot be read leave the view where it is.
    const float x = static_cast<float>(stage - 1) * Lumo::LMConfig::SP().LMStageTransitionInterval();
    GetTransform().SetLocalPosition({x, held.y, held.z});
}

}  // namespace Qiro
