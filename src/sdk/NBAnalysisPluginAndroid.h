#pragma once
#include <string>

#include "engine/bridge/JavaBridge.h"
#include "sdk/NBAnalysisPlugin.h"

namespace NBPluginSDK::Android {

// Analytics over the plug-in's analytics wrapper. The parameters go as a java.util.HashMap
// (null when there are none): texts as Java strings, numbers as java.lang.Double made from
// their text.
class NBAnalysisPluginAndroid final : public NBAnalysisPlugin {
public:
    NBAnalysisPluginAndroid(engine::JavaBridge* bridge, engine::JavaObjectRef wrapper)
        : m_Bridge(bridge), m_Wrapper(std::move(wrapper)) {}

    void CustomEvent(const std::string& eventID, const NBAnalysisParameters& parameters) override;

    // The text java.lang.Double reads back as the same number ("3", "0.1", "NaN", "-Infinity").
    static std::string NumberText(const NBAnalysisValue& value);

private:
    engine::JavaValue ToJava(const NBAnalysisValue& value);

    engine::JavaBridge* m_Bridge;
    engine::JavaObjectRef m_Wrapper;
};

}  // namespace NBPluginSDK::Android
