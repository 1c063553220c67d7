#pragma once
#include <string>
#include <string_view>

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
//     {"template": "Prefabs/Door", "name": "LeftDoor", "active": false, "transform": {...},
//      "overrides": [{"object": "Knob", "component": "SpriteRenderer", "sprite": "..."}]}
// (see TemplateOverrides). Every problem is a diagnostic through the context; the rest of
// the tree is still built. One instance expands to at most kMaxTemplateObjects objects
// and kMaxTemplateDepth nested templates; beyond that it stops, with one diagnostic.
// NOTE: callers suspend the lifecycle while building and sync the tree afterwards, so
// that Awake sees every object and field of the tree in place.
class ObjectBuilder {
public:
    static constexpr int kMaxTemplateDepth = 16;
    static constexpr int kMaxTemplateObjects = 4096;

    explicit ObjectBuilder(ReadContext& context) : m_Context(context) {}

    // Builds one node under parent, or as a root of scene when parent is null. The node
    // is a root of the file: references in it are paths from it.
    GameObject* Build(const Json& node, Scene& scene, Transform* parent);
    // Reads fields of a registered object from a JSON object; `skip` names keys that are
    // not fields ("type", "enabled").
    void ReadFields(Reflected& object, const TypeInfo& type, const Json& node,
                    std::initializer_list<std::string_view> skip = {});

private:
    // What the outermost template instance being built has used up, shared by the
    // builders of the templates inside it, and where it reports when it stops.
    struct TemplateExpansion {
        ReadContext& reportTo;
        std::string path;
        int objects = 0;
        bool stopped = false;
        void Stop(std::string_view problem);
    };

    GameObject* BuildFromTemplate(const Json& node, Scene& scene, Transform* parent);
    GameObject* ExpandTemplate(const std::string& path, Scene& scene, Transform* parent, TemplateExpansion& expansion);
    void ReadTransform(GameObject& object, const Json& node);
    void ReadComponent(GameObject& object, const Json& node);
    void ApplyObjectKeys(GameObject& object, const Json& node);

    ReadContext& m_Context;
    TemplateExpansion* m_Expansion = nullptr;  // while building a template's tree
    int m_TemplateDepth = 0;
    int m_Depth = 0;  // 0 while building a root of the file (a template's root too)
};

}  // namespace engine
