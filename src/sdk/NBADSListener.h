#pragma once
#include <string_view>

#include "engine/bridge/JavaBridge.h"

namespace NBPluginSDK::Android {

// The Java proxy of the plug-in's ad-listener interface: each of its eight methods hands
// its arguments unchanged to the same-named operation of NBPluginSDKMgr::ADSListener, on
// the thread the plug-in calls it on. A call the listener cannot take (no listener, an
// unknown method, arguments of other types) is dropped; its diagnostic is written from
// the main-thread queue, since the log is the main thread's.
class NBADSListener {
public:
    // The proxy made on `bridge`; null when the bridge cannot make one.
    static engine::JavaObjectRef Create(engine::JavaBridge& bridge);
    // What the proxy does with one call (public for tests that play the plug-in's thread).
    static engine::JavaValue Forward(std::string_view method, const engine::JavaArgs& args);
};

}  // namespace NBPluginSDK::Android
