#pragma once
#include <set>
#include <string>
#include <utility>

#include "engine/serial/Json.h"

namespace engine {

class Component;
class GameObject;
class ObjectBuilder;
class ReadContext;
class WriteContext;
struct TypeInfo;

// Applies the "overrides" of one template instance to the tree built from the template:
//     "overrides": [
//       {"object": "Lid", "component": "SpriteRenderer", "sprite": "Pictures/RedLid"},
//       {"object": ".", "component": "FsmComponent", "where": {"fsmName": "Lock"},
//        "variables": {"code": 1234, "door": "Room/Door"}},
//       {"object": "Lid", "component": "BoxCollider2D", "enabled": false}]
// "object" is a path from the instance's root ("." or left out: the root itself);
// "component" a type, of which the first component (that matches "where", field by field)
// is changed; the other keys are its fields, read as in a component node, so references
// in them are paths in the file that places the instance. A field may be overridden once.
// Every problem is a diagnostic through the context; the other overrides still apply.
class TemplateOverrides {
public:
    TemplateOverrides(ObjectBuilder& builder, ReadContext& context) : m_Builder(builder), m_Context(context) {}

    void Apply(GameObject& instance, const Json& overrides);

private:
    void ApplyOne(GameObject& instance, const Json& entry);
    Component* FindComponent(GameObject& object, const TypeInfo& type, const Json* where);
    static bool Matches(const Component& component, const TypeInfo& type, const Json& where, const WriteContext& written);

    ObjectBuilder& m_Builder;
    ReadContext& m_Context;
    // Overridden fields, by component: a field read twice would leave references queued
    // into storage the second read replaced.
    std::set<std::pair<const Component*, std::string>> m_Overridden;
};

}  // namespace engine
