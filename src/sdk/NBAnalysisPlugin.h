#pragma once
#include <map>
#include <string>
#include <variant>

namespace NBPluginSDK {

// A parameter of an analytics event: a text, or a number (sent to the plug-in as a double).
using NBAnalysisValue = std::variant<std::string, long long, double>;
using NBAnalysisParameters = std::map<std::string, NBAnalysisValue>;

// The plug-in's analytics.
class NBAnalysisPlugin {
public:
    virtual ~NBAnalysisPlugin() = default;
    virtual void CustomEvent(const std::string& eventID, const NBAnalysisParameters& parameters) = 0;
};

}  // namespace NBPluginSDK
