#pragma once
#include "engine/EngineModule.h"
#include "engine/fsm/FsmVariables.h"
#include "engine/serial/Json.h"

namespace engine {

// The state machines' per-runtime state: the global variables, which every machine's
// parameters can name. Content declares them in the project settings:
//     "fsmGlobals": [{"name": "LMGlobalCurStage", "type": "int", "value": 1}]
// NOTE: at most one exists at a time; machines find it through Find.
class FsmModule final : public EngineModule {
public:
    FsmModule();
    ~FsmModule() override;
    FsmModule(const FsmModule&) = delete;
    FsmModule& operator=(const FsmModule&) = delete;

    static FsmModule* Find();

    FsmVariables& GetGlobals() { return m_Globals; }
    // Reads the "fsmGlobals" list of a project settings document; problems are diagnostics.
    void ReadGlobals(const Json& settings, const std::string& source);

private:
    FsmVariables m_Globals;
};

}  // namespace engine
