/*
 * Looks up and removes a material's keywords and named properties. Floats, vectors and colours are
 * kept in separate maps, so one name can hold a value of each kind.
 */
#include "engine/render/Material.h"

namespace engine {

void Material::DisableKeyword(std::string_view keyword) {
    if (auto it = m_Keywords.find(keyword); it != m_Keywords.end()) m_Keywords.erase(it);
}

float Material::GetFloat(std::string_view name) const {
    auto it = m_Floats.find(name);
    return it == m_Floats.end() ? 0.0f : it->second;
}

Vector4 Material::GetVector(std::string_view name) const {
    auto it = m_Vectors.find(name);
    return it == m_Vectors.end() ? Vector4(0) : it->second;
}

Color Material::GetColor(std::string_view name) const {
    auto it = m_Colors.find(name);
    return it == m_Colors.end() ? Color::White() : it->second;
}

// Tells a property that was set to its default from one that was not set, which the getters
// cannot.
bool Material::HasProperty(std::string_view name) const {
    return m_Floats.find(name) != m_Floats.end() || m_Vectors.find(name) != m_Vectors.end() ||
           m_Colors.find(name) != m_Colors.end();
}

}  // namespace engine
