#pragma once
#include <string>

#include "engine/core/Object.h"

namespace engine {

// An object loaded from content: pictures, sounds, texts, templates, data assets. Assets
// are shared, owned by the resource cache and live for the whole run.
class Asset : public Object {
public:
    // The resource path it was loaded from ("Configs/LevelCfg"), empty when made in code.
    const std::string& GetResourcePath() const { return m_ResourcePath; }
    void SetResourcePath(std::string path) { m_ResourcePath = std::move(path); }

private:
    std::string m_ResourcePath;
};

// A text resource (JSON tables, plain text, binary data kept as bytes).
class TextAsset : public Asset {
public:
    static constexpr const char* kCategory = "text";
    explicit TextAsset(std::string bytes) : m_Bytes(std::move(bytes)) {}
    const std::string& GetText() const { return m_Bytes; }
    const std::string& GetBytes() const { return m_Bytes; }

private:
    std::string m_Bytes;
};

}  // namespace engine
