#pragma once
#include <string>

#include "sdk/NBAnalysisPlugin.h"

namespace Lumo {

// Where the game layer's analytics events go.
class IAnalysisAdapter {
public:
    virtual ~IAnalysisAdapter() = default;
    virtual void CustomEvent(const std::string& eventID, const NBPluginSDK::NBAnalysisParameters& parameters) = 0;
};

}  // namespace Lumo
