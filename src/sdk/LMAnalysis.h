#pragma once
#include <memory>
#include <string>

#include "sdk/IAnalysisAdapter.h"

namespace Lumo {

// The game layer's analytics: events go to the installed adapter, and are dropped while
// there is none. The game itself sends none; the facade is there for game code.
// Main thread only.
class LMAnalysis {
public:
    static void Init(std::unique_ptr<IAnalysisAdapter> adapter) { s_Adapter = std::move(adapter); }
    static IAnalysisAdapter* Adapter() { return s_Adapter.get(); }
    static void CustomEvent(const std::string& eventID, const NBPluginSDK::NBAnalysisParameters& parameters = {}) {
        if (s_Adapter) s_Adapter->CustomEvent(eventID, parameters);
    }

private:
    static inline std::unique_ptr<IAnalysisAdapter> s_Adapter;
};

}  // namespace Lumo
