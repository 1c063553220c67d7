#pragma once
#include <cassert>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

enum class FsmVarType { Int, Float, Bool, String, Vector, GameObject, Object };

// "int", "float", "bool", "string", "vector3", "gameObject", "object".
std::string_view FsmVarTypeName(FsmVarType type);
std::optional<FsmVarType> ParseFsmVarType(std::string_view name);

// A named, typed value of a state machine (or a global one) that actions read and write
// through their parameters and that code reaches by name. Its type never changes.
class FsmVariable {
public:
    using Value = std::variant<int, float, bool, std::string, Vector3, Ref<GameObject>, Ref<Object>>;

    FsmVariable(std::string name, FsmVarType type);

    const std::string& GetName() const { return m_Name; }
    FsmVarType GetType() const { return m_Type; }

    // T is the C++ type of the variable's type (int, float, bool, std::string, Vector3,
    // Ref<GameObject>, Ref<Object>).
    template <class T>
    const T& Get() const {
        assert(std::holds_alternative<T>(m_Value) && "read a state-machine variable as another type");
        return std::get<T>(m_Value);
    }
    template <class T>
    void Set(T value) {
        assert(std::holds_alternative<T>(m_Value) && "wrote a state-machine variable as another type");
        if (std::holds_alternative<T>(m_Value)) m_Value = std::move(value);
    }

    int GetInt() const { return Get<int>(); }
    void SetInt(int value) { Set(value); }
    float GetFloat() const { return Get<float>(); }
    void SetFloat(float value) { Set(value); }
    bool GetBool() const { return Get<bool>(); }
    void SetBool(bool value) { Set(value); }
    const std::string& GetString() const { return Get<std::string>(); }
    void SetString(std::string value) { Set(std::move(value)); }
    Vector3 GetVector3() const { return Get<Vector3>(); }
    void SetVector3(Vector3 value) { Set(value); }
    GameObject* GetGameObject() const { return Get<Ref<GameObject>>().Get(); }
    void SetGameObject(GameObject* value) { Set(Ref<GameObject>(value)); }
    Object* GetObject() const { return Get<Ref<Object>>().Get(); }
    void SetObject(Object* value) { Set(Ref<Object>(value)); }

    const Value& GetValue() const { return m_Value; }
    // Content use: the value in place, so that references read into it are filled in later.
    template <class T>
    T& Storage() {
        assert(std::holds_alternative<T>(m_Value));
        return std::get<T>(m_Value);
    }

private:
    std::string m_Name;
    FsmVarType m_Type;
    Value m_Value;
};

template <class T>
struct FsmVarTypeOf;
template <> struct FsmVarTypeOf<int> { static constexpr FsmVarType value = FsmVarType::Int; };
template <> struct FsmVarTypeOf<float> { static constexpr FsmVarType value = FsmVarType::Float; };
template <> struct FsmVarTypeOf<bool> { static constexpr FsmVarType value = FsmVarType::Bool; };
template <> struct FsmVarTypeOf<std::string> { static constexpr FsmVarType value = FsmVarType::String; };
template <> struct FsmVarTypeOf<Vector3> { static constexpr FsmVarType value = FsmVarType::Vector; };
template <> struct FsmVarTypeOf<Ref<GameObject>> { static constexpr FsmVarType value = FsmVarType::GameObject; };
template <> struct FsmVarTypeOf<Ref<Object>> { static constexpr FsmVarType value = FsmVarType::Object; };

}  // namespace engine
