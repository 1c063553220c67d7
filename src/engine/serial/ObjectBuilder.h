#pragma once
#include "engine/serial/Json.h"
#include "engine/serial/SerialContext.h"

namespace engine {

class GameObject;
class Reflected;
class Scene;
class Transform;
struct TypeInfo;

// Builds scene objects from object nodes:
//     {"name": "Door", "tag": "Untagged", "layer": 0, "active": true,
//      "transform": {"type": "RectTransform", "localPosition": [0, 1, 0], ...},
//      "components": [{"type": "SpriteRenderer", "enabled": true, "sprite": "Pictures/door"}],
//      "children": [ ... ]}
// or a template instance with overrides:
//     {"template": "Prefabs/Door", "name": "LeftDoor", "active": false, "transform": {...}}
// Every problem is a diagnostic through the context; the rest of the tree is still built.
// NOTE: callers suspend the lifecycle while building and sync the tree afterwards, so
// that Awake sees every object and field of the tree in place.
class ObjectBuilder {
public:
    explicit ObjectBuilder(ReadContext& context) : m_Context(context) {}

    // Builds one node under parent, or as a root of scene when parent is null. The node
    // is a root of the file: references in it are paths from it.
    GameObject* Build(const Json& node, Scene& scene, Transform* parent);
    // Reads fields of a registered object from a JSON object; `skip` names keys that are
    // not fields ("type", "enabled").
    void ReadFields(Reflected& object, const TypeInfo& type, const Json& node,
                    std::initializer_list<std::string_view> skip = {});

private:
    GameObject* BuildFromTemplate(const Json& node, Scene& scene, Transform* parent);
    void ReadTransform(GameObject& object, const Json& node);
    void ReadComponent(GameObject& object, const Json& node);
    void ApplyObjectKeys(GameObject& object, const Json& node);

    ReadContext& m_Context;
    int m_TemplateDepth = 0;
    int m_Depth = 0;  // 0 while building a root of the file (a template's root too)
};

}  // namespace engine
