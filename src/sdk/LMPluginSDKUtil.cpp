/*
 * Brings up the plug-in in a fixed order: key, Android system, other SDKs, analytics, then the ads
 * from a delayed routine. Each part depends on its own configuration, so one that cannot be read
 * does not stop the others.
 */
#include "sdk/LMPluginSDKUtil.h"

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Asset.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "framework/NBDirector.h"
#include "sdk/LMADSManager.h"
#include "sdk/LMAnalysis.h"
#include "sdk/LMAnalysisAdpater.h"
#include "sdk/NBAdsToLMAdsAdpater.h"
#include "sdk/NBPluginSDKAndroid.h"
#include "sdk/NBPluginSDKMgr.h"

namespace Lumo {

using NBPluginSDK::NBPluginSDKMgr;

void LMPluginSDKUtil::Init(const std::string& key) {
    // Must come before the first ReadConfig, and the key must last until the ads routine has read
    // its configuration.
    m_Key.assign(key.begin(), key.end());
    NBPluginSDKMgr::Init(std::make_unique<NBPluginSDK::Android::NBPluginSDKAndroid>());
    if (auto otherSDK = ReadConfig(kOtherSDKCfg)) {
        NBPluginSDKMgr::InitOtherSDK(*otherSDK);
        Nimbo::NBDirector::AddEscapeButtonMethod([] { NBPluginSDKMgr::ExiteGame(); });
    }
    if (auto analytics = ReadConfig(kAnalyticsCfg)) {
        NBPluginSDKMgr::InitAnalysis(*analytics);
        // Installed only with a configuration; otherwise LMAnalysis has no adapter and drops its
        // events.
        LMAnalysis::Init(std::make_unique<LMAnalysisAdpater>());
    }
    // Without a director the routine never starts, and the ads stay without an adapter.
    if (Nimbo::NBDirector* director = Nimbo::NBDirector::SP()) director->StartRoutine(InitAdsLater(), "LMPluginSDKUtil.InitAds");
}

std::optional<std::string> LMPluginSDKUtil::ReadConfig(const char* name) {
    const auto* asset = engine::Resources::LoadOptional<engine::TextAsset>(name);
    if (!asset) return std::nullopt;
    auto text = Nimbo::NBEncrypt::DecryptToString(Nimbo::NBEncrypt::AsBytes(asset->GetBytes()), m_Key);
    if (!text) {
        engine::Log::Error(engine::Str("LMPluginSDKUtil: \"", name,
                                       "\" does not decipher with the launch key; that part of the plug-in stays uninitialised"));
    }
    return text;
}

engine::Routine LMPluginSDKUtil::InitAdsLater() {
    co_yield engine::WaitForSeconds(kAdsDelay);
    auto ads = ReadConfig(kADSCfg);
    if (!ads) co_return;
    const Nimbo::NBDirector* director = Nimbo::NBDirector::SP();
    // A missing director or a scale of 0 or less counts as 1, which keeps the division below
    // valid; a scale of 2 passes 0.5.
    const float uiScale = director && director->UIScale() > 0 ? director->UIScale() : 1;
    auto adapter = std::make_unique<NBAdsToLMAdsAdpater>();
    adapter->Init(*ads, 1 / uiScale, engine::Application::GetPlatform() != engine::RuntimePlatform::Android);
    // Until this point LMADSManager answers false to permission and readiness queries.
    LMADSManager::Init(std::move(adapter));
}

}  // namespace Lumo
