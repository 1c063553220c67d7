#pragma once
#include "engine/bridge/SdkPlugin.h"

namespace NBPluginSDK::Android {

// The Java names of the plug-in the Android system calls: its entry class and the
// ad-listener interface its callbacks go through.
struct Utils {
    static constexpr const char* PluginClassName = engine::SdkPlugin::kEntryClass;
    static constexpr const char* ListenerInterfaceName = engine::SdkPlugin::kListenerInterface;
};

}  // namespace NBPluginSDK::Android
