/*
 * Converts variable types to names and back through one table, and starts each variable with a
 * default of its own type, so that the typed getters find the alternative they ask for.
 */
#include "engine/fsm/FsmVariable.h"

#include <array>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::pair<FsmVarType, std::string_view>, 7> kNames{{
    {FsmVarType::Int, "int"},
    {FsmVarType::Float, "float"},
    {FsmVarType::Bool, "bool"},
    {FsmVarType::String, "string"},
    {FsmVarType::Vector, "vector3"},
    {FsmVarType::GameObject, "gameObject"},
    {FsmVarType::Object, "object"},
}};

// The variant picks its alternative from the C++ type returned, so the literals matter: returning
// 0 instead of 0.0f for Float would store an int, and Get<float> would then fail on the new
// variable.
FsmVariable::Value DefaultValue(FsmVarType type) {
    switch (type) {
        case FsmVarType::Int: return 0;
        case FsmVarType::Float: return 0.0f;
        case FsmVarType::Bool: return false;
        case FsmVarType::String: return std::string();
        case FsmVarType::Vector: return Vector3(0, 0, 0);
        case FsmVarType::GameObject: return Ref<GameObject>();
        case FsmVarType::Object: return Ref<Object>();
    }
    return 0;
}

}  // namespace

std::string_view FsmVarTypeName(FsmVarType type) {
    for (const auto& [t, name] : kNames) {
        if (t == type) return name;
    }
    return "?";
}

// The match is exact and case-sensitive: "vector3" gives Vector, "Vector3" gives nullopt.
std::optional<FsmVarType> ParseFsmVarType(std::string_view name) {
    for (const auto& [t, text] : kNames) {
        if (text == name) return t;
    }
    return std::nullopt;
}

FsmVariable::FsmVariable(std::string name, FsmVarType type) : m_Name(std::move(name)), m_Type(type), m_Value(DefaultValue(type)) {}

}  // namespace engine
