/*
 * Looks up the plug-in's analytics anew for each event, so no pointer to it is kept between calls.
 */
#include "sdk/LMAnalysisAdpater.h"

#include "sdk/NBPluginSDKMgr.h"

namespace Lumo {

void LMAnalysisAdpater::CustomEvent(const std::string& eventID, const NBPluginSDK::NBAnalysisParameters& parameters) {
    if (NBPluginSDK::NBAnalysisPlugin* analytics = NBPluginSDK::NBPluginSDKMgr::NBAnalysisPlugin()) {
        analytics->CustomEvent(eventID, parameters);
    }
}

}  // namespace Lumo
