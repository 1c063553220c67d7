#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fsm/FsmVariable.h"

namespace engine {

// The variables of one machine, or the global ones, by name.
// NOTE: variables are never removed or moved, so parameters may keep pointers to them.
class FsmVariables {
public:
    // Adds a variable; nullptr when the name is taken (by a variable of any type).
    FsmVariable* Add(std::string name, FsmVarType type);
    FsmVariable* Find(std::string_view name) const;
    // nullptr when there is no such variable or it has another type.
    FsmVariable* Find(std::string_view name, FsmVarType type) const;

    FsmVariable* FindInt(std::string_view name) const { return Find(name, FsmVarType::Int); }
    FsmVariable* FindFloat(std::string_view name) const { return Find(name, FsmVarType::Float); }
    FsmVariable* FindBool(std::string_view name) const { return Find(name, FsmVarType::Bool); }
    FsmVariable* FindString(std::string_view name) const { return Find(name, FsmVarType::String); }
    FsmVariable* FindVector3(std::string_view name) const { return Find(name, FsmVarType::Vector); }
    FsmVariable* FindGameObject(std::string_view name) const { return Find(name, FsmVarType::GameObject); }
    FsmVariable* FindObject(std::string_view name) const { return Find(name, FsmVarType::Object); }

    const std::vector<std::unique_ptr<FsmVariable>>& GetAll() const { return m_Variables; }
    std::size_t GetCount() const { return m_Variables.size(); }

private:
    std::vector<std::unique_ptr<FsmVariable>> m_Variables;
};

}  // namespace engine
