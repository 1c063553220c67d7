#pragma once

namespace engine {

// The contract of the SDK plug-in, a Java library outside the system that provides
// advertising, analytics and store services: its entry class with static methods, the
// three wrapper objects those return, and the ad-listener interface it calls back through,
// from threads of its own. Strings cross as Java strings, the scale factor as a float,
// positions as ints and answers as booleans.
struct SdkPlugin {
    static constexpr const char* kEntryClass = "com.nimbo.sdk.NBPluginSDK";
    static constexpr const char* kListenerInterface = "com.nimbo.sdk.INBADSListener";

    // Static methods of the entry class.
    static constexpr const char* kInitAds = "InitAds";                // ads configuration, scale factor, listener -> ad wrapper
    static constexpr const char* kInitAnalysis = "InitAnalysis";      // analytics configuration -> analytics wrapper
    static constexpr const char* kInitOtherSDK = "InitOtherSDK";      // other-SDK configuration -> other-SDK wrapper
    static constexpr const char* kExiteGame = "ExiteGame";            // the player asked to leave the game
    static constexpr const char* kGetChannelName = "GetChannelName";  // -> the distribution channel's name

    // Methods of the ad wrapper; each takes the ad id first.
    static constexpr const char* kCreate = "Create";
    static constexpr const char* kLoadAds = "LoadAds";  // answered by onAdLoaded or onAdFailedToLoad
    static constexpr const char* kShowAds = "ShowAds";
    static constexpr const char* kHideAds = "HideAds";
    static constexpr const char* kAdsIsReady = "AdsIsReady";                    // -> boolean
    static constexpr const char* kForceUpdatePosition = "ForceUpdatePosition";  // x, y: screen pixels, origin top left
    static constexpr const char* kDestory = "Destory";
    static constexpr const char* kIsPermission = "IsPermission";  // -> boolean

    // Method of the analytics wrapper: event id, then a java.util.HashMap of the parameters
    // (string keys; string or java.lang.Double values) or null.
    static constexpr const char* kCustomEvent = "CustomEvent";
    // Method of the other-SDK wrapper: SDK name, method name.
    static constexpr const char* kCustomMethod = "CustomMethod";

    // The listener's methods, each with the ad id first.
    static constexpr const char* kOnAdLoaded = "onAdLoaded";
    static constexpr const char* kOnAdFailedToLoad = "onAdFailedToLoad";  // id, error reason
    static constexpr const char* kOnAdStarted = "onAdStarted";
    static constexpr const char* kOnAdOpened = "onAdOpened";
    static constexpr const char* kOnAdClosed = "onAdClosed";
    static constexpr const char* kOnAdLeftApplication = "onAdLeftApplication";
    static constexpr const char* kOnAdRewarded = "onAdRewarded";  // id, type, amount (float)
    static constexpr const char* kOnAdCompleted = "onAdCompleted";
    // The reward type of a video watched to the end; any other type earns nothing.
    static constexpr const char* kRewardComplete = "complete";

    // The Java classes the analytics parameters are built with.
    static constexpr const char* kHashMap = "java.util.HashMap";  // new HashMap(int capacity); put(key, value)
    static constexpr const char* kPut = "put";
    static constexpr const char* kDouble = "java.lang.Double";  // new Double(String)
};

}  // namespace engine
