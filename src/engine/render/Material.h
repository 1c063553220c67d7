#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

// Drawing settings made from a shader name: enabled shader keywords and named float,
// vector and colour properties. A renderer holds its material through a shared pointer;
// components that need their own copy make a new one (Material::Create).
// It does not compile or run shaders: a backend reads the shader name, the keywords and
// the properties it knows and ignores the others.
class Material {
public:
    explicit Material(std::string shaderName) : m_ShaderName(std::move(shaderName)) {}
    static std::shared_ptr<Material> Create(std::string shaderName) { return std::make_shared<Material>(std::move(shaderName)); }

    const std::string& GetShaderName() const { return m_ShaderName; }

    // Allocates only when the keyword was not enabled yet.
    void EnableKeyword(std::string_view keyword) {
        if (!IsKeywordEnabled(keyword)) m_Keywords.emplace(keyword);
    }
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const { return m_Keywords.find(keyword) != m_Keywords.end(); }
    const std::set<std::string, std::less<>>& GetKeywords() const { return m_Keywords; }

    // Setting a property that exists allocates nothing (effects set theirs every frame).
    void SetFloat(std::string_view name, float value) { Assign(m_Floats, name, value); }
    // 0 when the property was never set.
    float GetFloat(std::string_view name) const;
    void SetVector(std::string_view name, Vector4 value) { Assign(m_Vectors, name, value); }
    Vector4 GetVector(std::string_view name) const;
    void SetColor(std::string_view name, Color value) { Assign(m_Colors, name, value); }
    // White when the property was never set.
    Color GetColor(std::string_view name) const;
    bool HasProperty(std::string_view name) const;

private:
    template <class Map, class Value>
    static void Assign(Map& map, std::string_view name, const Value& value) {
        if (auto it = map.find(name); it != map.end()) {
            it->second = value;
        } else {
            map.emplace(std::string(name), value);
        }
    }

    std::string m_ShaderName;
    std::set<std::string, std::less<>> m_Keywords;
    std::map<std::string, float, std::less<>> m_Floats;
    std::map<std::string, Vector4, std::less<>> m_Vectors;
    std::map<std::string, Color, std::less<>> m_Colors;
};

}  // namespace engine
