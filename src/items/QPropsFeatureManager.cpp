/*
 * Decides what the close-up view shows in answer to bus events and leaves the display to the
 * QPropsFeatureCom it creates on a persistent root. A show event sets the name, hides the previous
 * close-up, then reuses or loads the new one, falling back to the name alone when there is none.
 * mDJFeatureDic owns the close-up wrappers by ShowUrl, and mCurrentFeature only points at one of
 * them. Taps that close the view go through E_UnSelectBagItem, whether from the mask or from
 * Update, and end in HideCurrentItem.
 */
#include "items/QPropsFeatureManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/serial/Instantiate.h"
#include "engine/widgets/GraphicRaycaster.h"
#include "framework/BagItemVo.h"
#include "framework/NBDirector.h"
#include "framework/NBEventManager.h"
#include "framework/QConst.h"
#include "framework/ResoucesManager.h"
#include "framework/Utils.h"
#include "input/NBInputModule.h"
#include "items/IPropsFeatureBase.h"
#include "items/QPropsFeatureCom.h"

namespace Qiro {
namespace {

// Renderers of objects that take taps draw on the close-ups' layer.
void PutTappablesOnFeatureLayer(engine::GameObject& instance) {
    std::vector<engine::BoxCollider2D*> colliders;
    instance.GetComponentsInChildren(colliders, true);
    for (engine::BoxCollider2D* collider : colliders) {
        if (auto* renderer = collider->GetGameObject().GetComponent<engine::SpriteRenderer>()) {
            renderer->SetSortingLayerName(QConst::O_SortingLayerName);
        }
    }
}

}  // namespace

QPropsFeatureManager::QPropsFeatureManager() {
    CreateRoot();
    Nimbo::NBEventManager& bus = Nimbo::NBEventManager::SP();
    bus.AddEvent(QConst::E_ShowDJFeature, [this](const std::string&, const Nimbo::NBEventArgs& args) { ShowDJFeature(args); }, this);
    bus.AddEvent(QConst::E_UnSelectBagItem, [this](const std::string&, const Nimbo::NBEventArgs&) { HideCurrentItem(); }, this);
}

QPropsFeatureManager::~QPropsFeatureManager() {
    if (Nimbo::NBEventManager::HasInstance()) Nimbo::NBEventManager::SP().RemoveAllEvent(this);
}

void QPropsFeatureManager::CreateRoot() {
    const engine::Template* prefab = ResoucesManager::Instance().LoadTemplate(kRootTemplate);
    engine::GameObject* root = prefab ? engine::Instantiate(*prefab) : nullptr;
    if (!root) {
        engine::Log::Error(engine::Str("QPropsFeatureManager: no template '", kRootTemplate, "'; no close-up or item name can be shown"));
        return;
    }
    root->SetName(QConst::O_DJFeatureRootPath);
    engine::Object::DontDestroyOnLoad(root);
    QPropsFeatureCom& com = Utils::AddMissComponment<QPropsFeatureCom>(*root);
    // The reference is set only after a successful InitFunc, so an empty one means there is no
    // usable view and show requests are dropped.
    if (com.InitFunc()) mQPropsFeatureCom = engine::Ref<QPropsFeatureCom>(&com);
}

void QPropsFeatureManager::ShowDJFeature(const Nimbo::NBEventArgs& args) {
    const BagItemVo* vo = nullptr;
    bool shown = false;
    if (!args.Read(QConst::E_ShowDJFeature, vo, shown)) return;
    if (!shown || !vo) {
        HideCurrentItem();
        return;
    }
    QPropsFeatureCom* com = mQPropsFeatureCom.Get();
    if (!com) return;
    // Lets Update watch for the tap that ends a name shown alone; with a close-up up, Update
    // stands back and the mask takes that tap.
    mIsCheack = true;
    com->ChangeNameContent(*vo);
    // Hidden before the next one is loaded, so a failed load leaves the name alone and not the old
    // picture under a new name. Showing the same item again hides its close-up and shows it once
    // more from the cache.
    if (mCurrentFeature) {
        mCurrentFeature->HideSelf();
        mCurrentFeature = nullptr;
    }
    IPropsFeatureBase* feature = vo->ShowUrl.empty() ? nullptr : LoadFeature(*vo);
    if (!feature) {
        com->ShowOnlyName();
        return;
    }
    com->ShowPropsFeature(*feature);
    mCurrentFeature = feature;
}

void QPropsFeatureManager::ShowTip(const std::string& text) {
    QPropsFeatureCom* com = mQPropsFeatureCom.Get();
    // A tip gives way to an open close-up: ShowOnlyName would switch off the mask behind it, and
    // the tip would replace the item's name.
    if (!com || mCurrentFeature) return;
    com->SetNameContent(text);
    com->ShowOnlyName();
}

IPropsFeatureBase* QPropsFeatureManager::FindFeature(const std::string& showUrl) const {
    auto it = mDJFeatureDic.find(showUrl);
    return it == mDJFeatureDic.end() ? nullptr : it->second.get();
}

// Needs a live mQPropsFeatureCom, which ShowDJFeature has checked before calling.
IPropsFeatureBase* QPropsFeatureManager::LoadFeature(const BagItemVo& vo) {
    if (IPropsFeatureBase* cached = FindFeature(vo.ShowUrl)) {
        // A cached wrapper may outlive its scene object; such an entry is dropped and the close-up
        // is built anew below.
        if (cached->GetOwner()) return cached;
        mDJFeatureDic.erase(vo.ShowUrl);
    }
    // A failed ShowUrl is remembered, so the load is tried and the warning logged once, not at
    // each selection.
    if (m_MissingTemplates.contains(vo.ShowUrl)) return nullptr;
    const std::string path = QConst::O_FeatureTemplatePath + vo.ShowUrl;
    const engine::Template* prefab = ResoucesManager::Instance().LoadTemplate(path);
    QPropsFeatureCom* com = mQPropsFeatureCom.Get();
    engine::GameObject* instance = prefab ? engine::Instantiate(*prefab, com->FeatureRoot()) : nullptr;
    if (!instance) {
        m_MissingTemplates.insert(vo.ShowUrl);
        engine::Log::Warning(engine::Str("Configs/BagItemCfg: item ", vo.ID, " has the close-up '", vo.ShowUrl, "', but there is no template '",
                                         path, "'; only its name is shown"));
        return nullptr;
    }
    PutTappablesOnFeatureLayer(*instance);
    // Runs once the instance is in the tree, so that its renderers get their numbers after those
    // of the mask, the name and earlier close-ups.
    com->OrderAll();
    instance->SetName(vo.ShowUrl);
    auto feature = std::make_unique<PropsName_Feature>();
    feature->SetOwner(*instance);
    IPropsFeatureBase* made = feature.get();
    mDJFeatureDic.insert_or_assign(vo.ShowUrl, std::move(feature));
    return made;
}

void QPropsFeatureManager::HideCurrentItem() {
    mIsCheack = false;
    if (QPropsFeatureCom* com = mQPropsFeatureCom.Get()) com->ClearShow();
    if (mCurrentFeature) {
        mCurrentFeature->HideSelf();
        mCurrentFeature = nullptr;
    }
}

void QPropsFeatureManager::UnSelectProps() { Nimbo::NBEventManager::SP().ExecuteEvent(QConst::E_UnSelectBagItem); }

void QPropsFeatureManager::Update() {
    if (!mIsCheack || mCurrentFeature || engine::Input::GetTouchCount() == 0) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    // Acts when the first touch ends or is cancelled, not when it begins. A touch released over
    // the UI leaves the selection alone.
    if (touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Canceled) return;
    if (!IsTouchOverUI(touch.fingerId)) UnSelectProps();
}

bool QPropsFeatureManager::IsTouchOverUI(int fingerId) const {
    const Nimbo::NBDirector* director = Nimbo::NBDirector::SP();
    const auto* module = director ? dynamic_cast<const Nimbo::NBInputModule*>(director->NBInputModule()) : nullptr;
    const engine::PointerEventData* data = module ? module->GetCurPointerData(fingerId) : nullptr;
    // Only a hit reported by a GraphicRaycaster counts as UI. A room object found by another
    // raycaster does not, nor does a finger without pointer data, so both let Update clear the
    // selection.
    return data && dynamic_cast<const engine::GraphicRaycaster*>(data->pointerCurrentRaycast.module.Get()) != nullptr;
}

void QPropsFeatureManager::SetPropsCamera() {
    if (QPropsFeatureCom* com = mQPropsFeatureCom.Get()) com->InitCamera();
}

void QPropsFeatureManager::RemoveAllChild() {
    // Must come first: mCurrentFeature points into mDJFeatureDic and would dangle once the map is
    // cleared.
    HideCurrentItem();
    if (QPropsFeatureCom* com = mQPropsFeatureCom.Get()) com->RemoveAllChild();
    mDJFeatureDic.clear();
}

}  // namespace Qiro
