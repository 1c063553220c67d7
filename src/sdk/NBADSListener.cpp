/*
 * Turns one call from the Java proxy into one call on the current ad listener. Forward first needs
 * a listener and a text ad id, then chooses by argument count, method name and the types of the
 * remaining arguments. A call that has a listener but fits no case goes to Drop, which queues an
 * error line. Every path returns an empty Java value.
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

bool Text(const engine::JavaArgs& args, std::size_t index) { return index < args.size() && args[index].AsString(); }

// A text argument after the ad id: Java hands null for a text it does not have (a failure
// without a message), which reaches the listener as the empty text. nullptr when the
// argument is of another type.
const std::string* TextOrNull(const engine::JavaArgs& args, std::size_t index) {
    // Static, because the caller keeps a pointer to it after this function returns.
    static const std::string empty;
    if (index >= args.size()) return nullptr;
    return args[index].IsNull() ? &empty : args[index].AsString();
}

void Drop(std::string_view method, const engine::JavaArgs& args, const char* why) {
    // The text is built before queueing: `method` is only a view and `args` a reference, and
    // neither need outlive this call, so the queued lambda owns its string.
    std::string text = engine::Str("NBADSListener: ", method, " with ", args.size(), " argument(s) dropped: ", why);
    Loom::QueueOnMainThread([text = std::move(text)] { engine::Log::Error(text); });
}

}  // namespace

engine::JavaObjectRef NBADSListener::Create(engine::JavaBridge& bridge) {
    return bridge.CreateProxy(Utils::ListenerInterfaceName, &NBADSListener::Forward);
}

engine::JavaValue NBADSListener::Forward(std::string_view method, const engine::JavaArgs& args) {
    // Read once, so the null check and the later call use the same pointer.
    INBADSListener* listener = NBPluginSDKMgr::ADSListener();
    if (!listener) return {};
    if (!Text(args, 0)) {
        Drop(method, args, "the first argument is not an ad id");
        return {};
    }
    const std::string& id = *args[0].AsString();
    // The count is part of the match: kOnAdRewarded with the id alone is dropped here, and
    // kOnAdLoaded with a second text falls through to the last Drop.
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
    } else if (const std::string* text = TextOrNull(args, 1); !text) {
        Drop(method, args, "no such method takes these arguments");
    } else if (method == engine::SdkPlugin::kOnAdFailedToLoad && args.size() == 2) {
        // A null second argument still matches and arrives as an empty reason.
        listener->onAdFailedToLoad(id, *text);
    } else if (method == engine::SdkPlugin::kOnAdRewarded && args.size() == 3 && args[2].AsFloat()) {
        // The size test must stay ahead of args[2], and the AsFloat test guards the dereference.
        listener->onAdRewarded(id, *text, *args[2].AsFloat());
    } else {
        Drop(method, args, "no such method takes these arguments");
    }
    return {};
}

}  // namespace NBPluginSDK::Android
