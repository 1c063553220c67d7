/*
 * Sends analytics events to the plug-in's Java wrapper. CustomEvent fills a Java map by passing
 * each parameter through ToJava, which keeps texts and turns numbers into Double objects by way of
 * NumberText.
 */
#include "sdk/NBAnalysisPluginAndroid.h"

#include <charconv>
#include <cmath>

#include "engine/bridge/SdkPlugin.h"
#include "engine/core/Log.h"

namespace NBPluginSDK::Android {

using engine::SdkPlugin;

std::string NBAnalysisPluginAndroid::NumberText(const NBAnalysisValue& value) {
    if (const long long* integer = std::get_if<long long>(&value)) return std::to_string(*integer);
    // The value must hold a number: std::get throws if it is a text. ToJava handles texts before
    // it comes here.
    const double number = std::get<double>(value);
    // std::to_chars would write "nan" and "inf", which java.lang.Double does not parse.
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    char text[32];
    // This form of to_chars gives the shortest text that reads back as the same double, at most 24
    // characters, so the buffer is large enough and the error code needs no check.
    const auto end = std::to_chars(text, text + sizeof text, number).ptr;
    return std::string(text, end);
}

engine::JavaValue NBAnalysisPluginAndroid::ToJava(const NBAnalysisValue& value) {
    if (const std::string* text = std::get_if<std::string>(&value)) return *text;
    return m_Bridge->NewObject(SdkPlugin::kDouble, {NumberText(value)});
}

void NBAnalysisPluginAndroid::CustomEvent(const std::string& eventID, const NBAnalysisParameters& parameters) {
    if (!m_Bridge || !m_Wrapper) return;
    if (parameters.empty()) {
        m_Bridge->Call(m_Wrapper, SdkPlugin::kCustomEvent, {eventID, engine::JavaValue()});
        return;
    }
    const engine::JavaObjectRef map = m_Bridge->NewObject(SdkPlugin::kHashMap, {static_cast<int>(parameters.size())});
    // Without a map the whole event is given up, whereas a single parameter that cannot be
    // converted is only logged and left out below.
    if (!map) return;
    for (const auto& [key, value] : parameters) {
        const engine::JavaValue java = ToJava(value);
        if (java.IsNull()) {
            engine::Log::Error(engine::Str("analytics event '", eventID, "': the parameter '", key, "' is left out"));
            continue;
        }
        m_Bridge->Call(map, SdkPlugin::kPut, {key, java});
    }
    m_Bridge->Call(m_Wrapper, SdkPlugin::kCustomEvent, {eventID, map});
}

}  // namespace NBPluginSDK::Android
