#pragma once
#include "sdk/IAnalysisAdapter.h"

namespace Lumo {

// Sends analytics events to the plug-in's analytics (NBPluginSDKMgr); drops them while the
// plug-in has none.
class LMAnalysisAdpater final : public IAnalysisAdapter {
public:
    void CustomEvent(const std::string& eventID, const NBPluginSDK::NBAnalysisParameters& parameters) override;
};

}  // namespace Lumo
