#pragma once
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "framework/NBEncrypt.h"

namespace Lumo {

// Starts the plug-in bridge at launch: installs the Android system, then initialises the
// plug-in's other SDKs and analytics at once and its ads 0.1 s later, each from its
// configuration asset deciphered with the launch key. A missing asset leaves its part
// uninitialised without a message; an asset that does not decipher is reported, by name
// only. With the other SDKs the back key reaches the plug-in's "ExiteGame".
// The key is kept for the run and never logged.
class LMPluginSDKUtil {
public:
    static constexpr const char* kOtherSDKCfg = "NBOtherSDKCfg";
    static constexpr const char* kAnalyticsCfg = "NBAnalyticsCfg";
    static constexpr const char* kADSCfg = "NBADSCfg";
    static constexpr float kAdsDelay = 0.1f;

    static void Init(const std::string& key);
    // Forgets the key (at runtime teardown).
    static void Reset() { m_Key.clear(); }

private:
    // The deciphered text of a configuration asset; nothing when it is missing or does not
    // decipher.
    static std::optional<std::string> ReadConfig(const char* name);
    static engine::Routine InitAdsLater();

    static inline Nimbo::NBBytes m_Key;
};

}  // namespace Lumo
