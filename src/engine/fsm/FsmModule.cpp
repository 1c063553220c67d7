/*
 * Makes the single live module reachable through a pointer that its constructor sets and its
 * destructor clears, and fills the global variables from the project settings.
 */
#include "engine/fsm/FsmModule.h"

#include <cassert>

#include "engine/fsm/FsmReader.h"

namespace engine {
namespace {
FsmModule* g_Module = nullptr;
}  // namespace

FsmModule::FsmModule() {
    assert(!g_Module && "only one FsmModule may exist at a time");
    g_Module = this;
}

FsmModule::~FsmModule() { g_Module = nullptr; }

FsmModule* FsmModule::Find() { return g_Module; }

void FsmModule::ReadGlobals(const Json& settings, const std::string& source) {
    auto it = settings.find("fsmGlobals");
    // Settings without the list are valid and leave the globals unchanged.
    if (it == settings.end()) return;
    ReadContext context(source);
    context.SetField("fsmGlobals");
    FsmReader::ReadVariables(m_Globals, *it, context);
    context.ResolveReferences();
}

}  // namespace engine
