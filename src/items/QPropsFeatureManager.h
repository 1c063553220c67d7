#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Ref.h"
#include "framework/NBEventArgs.h"
#include "game/QGameHooks.h"
#include "items/QPropsFeatureCom.h"

namespace Qiro {

class BagItemVo;
class IPropsFeatureBase;

// The close-up view of the selected bag item, made by the game root and living for the
// whole app. On "E_ShowDJFeature" with true it shows the item's name and, for an item with
// a close-up (ShowUrl), the close-up over the mask; with false, or on "E_UnSelectBagItem",
// it closes. A close-up is made from "Prefabs/Feature/" + ShowUrl the first time and kept
// (hidden, its machines in their states) until a progress reset. While only a name is up,
// a touch that ends anywhere but on UI deselects the item.
//
// An item whose close-up template does not exist shows its name only, as an item without
// one does (said once per template).
class QPropsFeatureManager final : public IQPropsFeatureManager {
public:
    static constexpr const char* kRootTemplate = "Prefabs/Feature/ms_dj_feature_root";

    QPropsFeatureManager();
    ~QPropsFeatureManager() override;
    QPropsFeatureManager(const QPropsFeatureManager&) = delete;
    QPropsFeatureManager& operator=(const QPropsFeatureManager&) = delete;

    void Update() override;
    void SetPropsCamera() override;
    void RemoveAllChild() override;
    void ShowTip(const std::string& text) override;

    void ShowDJFeature(const Nimbo::NBEventArgs& args);
    void HideCurrentItem();
    // Asks for the selection to go ("E_UnSelectBagItem"), which closes the view.
    void UnSelectProps();

    // A close-up is on screen.
    bool IsShowFeature() const { return mCurrentFeature != nullptr; }
    // A name or a close-up is on screen.
    bool IsChecking() const { return mIsCheack; }
    QPropsFeatureCom* GetCom() const { return mQPropsFeatureCom.Get(); }
    // The close-up made for ShowUrl, or nullptr.
    IPropsFeatureBase* FindFeature(const std::string& showUrl) const;

private:
    void CreateRoot();
    IPropsFeatureBase* LoadFeature(const BagItemVo& vo);
    bool IsTouchOverUI(int fingerId) const;

    engine::Ref<QPropsFeatureCom> mQPropsFeatureCom;
    bool mIsCheack = false;
    std::map<std::string, std::unique_ptr<IPropsFeatureBase>, std::less<>> mDJFeatureDic;
    IPropsFeatureBase* mCurrentFeature = nullptr;
    std::set<std::string, std::less<>> m_MissingTemplates;
};

}  // namespace Qiro
