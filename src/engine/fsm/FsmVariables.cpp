/*
 * Stores variables in the order they were added and finds them by a linear, case-sensitive search,
 * which Add runs first to keep names unique.
 */
#include "engine/fsm/FsmVariables.h"

namespace engine {

FsmVariable* FsmVariables::Add(std::string name, FsmVarType type) {
    if (Find(name)) return nullptr;
    // Each variable has its own allocation, so growing the vector moves the owning pointers, not
    // the variables.
    m_Variables.push_back(std::make_unique<FsmVariable>(std::move(name), type));
    return m_Variables.back().get();
}

FsmVariable* FsmVariables::Find(std::string_view name) const {
    for (const auto& variable : m_Variables) {
        if (variable->GetName() == name) return variable.get();
    }
    return nullptr;
}

FsmVariable* FsmVariables::Find(std::string_view name, FsmVarType type) const {
    FsmVariable* variable = Find(name);
    return variable && variable->GetType() == type ? variable : nullptr;
}

}  // namespace engine
