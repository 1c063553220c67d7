#pragma once
#include "engine/core/Asset.h"
#include "engine/serial/Json.h"

namespace engine {

// A template ("prefab"): an object tree kept as content, copied by Instantiate. Its file
// holds one object node, as in a scene's "objects" list.
class Template : public Asset {
public:
    static constexpr const char* kCategory = "template";
    explicit Template(Json root) : m_Root(std::move(root)) {}
    const Json& GetRoot() const { return m_Root; }

private:
    Json m_Root;
};

// Base of the data assets content defines ("NBEngineConfig" and the like): a file
// {"type": "TypeName", field: value, ...} read through the type registry.
class DataAsset : public Asset {
public:
    static constexpr const char* kCategory = "data";
};

}  // namespace engine
