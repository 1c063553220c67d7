/*
 * Turns calls on the Java ad-listener proxy into typed calls on the installed listener. Create
 * binds the proxy to Forward, which checks the ad id first and then picks an operation by argument
 * count and method name. A call that matches no operation goes to Drop, which leaves its log line
 * to the main-thread queue.
 */
#include "sdk/NBADSListener.h"

#include <string>

#include "engine/core/Log.h"
#include "sdk/INBADSListener.h"
#include "sdk/Loom.h"
#include "sdk/NBPluginSDKMgr.h"
#include "sdk/Utils.h"

namespace NBPluginSDK::Android {
namespace {

// The index test comes first, so a call with too few arguments answers false instead of reading
// past the end.
bool Text(const engine::JavaArgs& args, std::size_t index) { return index < args.size() && args[index].AsString(); }

void Drop(std::string_view method, const engine::JavaArgs& args, const char* why) {
    // The text is built on the calling thread and moved into the action, so the action holds no
    // reference to `args` when it runs later.
    std::string text = engine::Str("NBADSListener: ", method, " with ", args.size(), " argument(s) dropped: ", why);
    Loom::QueueOnMainThread([text = std::move(text)] { engine::Log::Error(text); });
}

}  // namespace

engine::JavaObjectRef NBADSListener::Create(engine::JavaBridge& bridge) {
    return bridge.CreateProxy(Utils::ListenerInterfaceName, &NBADSListener::Forward);
}

engine::JavaValue NBADSListener::Forward(std::string_view method, const engine::JavaArgs& args) {
    INBADSListener* listener = NBPluginSDKMgr::ADSListener();
    if (!listener) return {};
    if (!Text(args, 0)) {
        Drop(method, args, "the first argument is not an ad id");
        return {};
    }
    const std::string& id = *args[0].AsString();
    if (args.size() == 1) {
        if (method == engine::SdkPlugin::kOnAdLoaded) {
            listener->onAdLoaded(id);
        } else if (method == engine::SdkPlugin::kOnAdStarted) {
            listener->onAdStarted(id);
        } else if (method == engine::SdkPlugin::kOnAdOpened) {
            listener->onAdOpened(id);
        } else if (method == engine::SdkPlugin::kOnAdClosed) {
            listener->onAdClosed(id);
        } else if (method == engine::SdkPlugin::kOnAdLeftApplication) {
            listener->onAdLeftApplication(id);
        } else if (method == engine::SdkPlugin::kOnAdCompleted) {
            listener->onAdCompleted(id);
        } else {
            Drop(method, args, "no such method takes an ad id alone");
        }
    } else if (method == engine::SdkPlugin::kOnAdFailedToLoad && args.size() == 2 && Text(args, 1)) {
        listener->onAdFailedToLoad(id, *args[1].AsString());
    } else if (method == engine::SdkPlugin::kOnAdRewarded && args.size() == 3 && Text(args, 1) && args[2].AsFloat()) {
        // AsFloat is tested for presence, not for its value: an amount of 0 still goes through,
        // while an amount of another type falls to the drop below.
        listener->onAdRewarded(id, *args[1].AsString(), *args[2].AsFloat());
    } else {
        Drop(method, args, "no such method takes these arguments");
    }
    return {};
}

}  // namespace NBPluginSDK::Android
