/*
 * Turns override entries into field reads on components of an object tree that already exists.
 * Each entry goes through the same path: its shape, object, type and "where" keys are checked
 * first, then the context is pointed at the object, a component is searched, and the fields not
 * yet overridden go to the builder. Entries run in order and take effect at once, so a later
 * "where" is compared with values that earlier entries may have changed.
 */
#include "engine/serial/TemplateOverrides.h"

#include "engine/core/GameObject.h"
#include "engine/serial/ObjectBuilder.h"
#include "engine/serial/TypeRegistry.h"

namespace engine {
namespace {

// Keys that steer the override itself and so never reach ReadFields; "enabled" is among them
// because ApplyOne sets it directly.
bool IsControlKey(std::string_view key) { return key == "object" || key == "component" || key == "where" || key == "enabled"; }

}  // namespace

void TemplateOverrides::Apply(GameObject& instance, const Json& overrides) {
    if (!overrides.is_array()) {
        m_Context.Error("\"overrides\" is an array of {\"object\": path, \"component\": type, field: value, ...}");
        return;
    }
    for (const Json& entry : overrides) ApplyOne(instance, entry);
}

// A bad entry is reported and dropped by an early return, which leaves the caller's loop free to
// go on with the next one.
void TemplateOverrides::ApplyOne(GameObject& instance, const Json& entry) {
    if (!entry.is_object() || !entry.contains("component") || !entry["component"].is_string()) {
        m_Context.Error("an override is an object with the \"component\" type it changes");
        return;
    }
    std::string path = ".";
    if (auto it = entry.find("object"); it != entry.end()) {
        if (!it->is_string()) {
            m_Context.Error("the \"object\" of an override is a path in the template");
            return;
        }
        path = it->get<std::string>();
    }
    GameObject* object = &instance;
    if (path != ".") {
        Transform* found = instance.GetTransform().Find(path);
        if (!found) {
            m_Context.Error(Str("the template has no object '", path, "' to override"));
            return;
        }
        object = &found->GetGameObject();
    }
    const std::string typeName = entry["component"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Get().Find(typeName);
    // Transforms are a kind of their own in the registry, so they are admitted by name beside
    // components; data assets and plain types are refused.
    if (!type || (type->kind != TypeKind::Component && type->kind != TypeKind::Transform)) {
        m_Context.Error(Str("unknown component type '", typeName, "' in an override"));
        return;
    }
    const auto where = entry.find("where");
    if (where != entry.end()) {
        if (!where->is_object()) {
            m_Context.Error("\"where\" of an override is an object of field values");
            return;
        }
        // Matches dereferences the result of FindField unchecked, so every key must be proved a
        // field of the type here.
        for (const auto& [key, value] : where->items()) {
            if (type->FindField(key)) continue;
            m_Context.Error(Str("\"where\" names '", key, "', which is not a field of ", typeName));
            return;
        }
    }

    // The context is set before the search so that a failed FindComponent is reported at the
    // target: for instance "Chest" and path "Lid" it reads "Chest/Lid".
    m_Context.PushObject(path == "." ? instance.GetName() : Str(instance.GetName(), "/", path));
    m_Context.SetCurrentObject(object);
    m_Context.SetComponent(typeName);
    if (Component* component = FindComponent(*object, *type, where == entry.end() ? nullptr : &*where)) {
        if (auto enabled = entry.find("enabled"); enabled != entry.end()) {
            if (enabled->is_boolean()) component->SetEnabled(enabled->get<bool>());
            else m_Context.Error("\"enabled\" must be true or false");
        }
        Json fields = Json::object();
        for (const auto& [key, value] : entry.items()) {
            if (IsControlKey(key)) continue;
            // The set outlives one entry: if two entries both give "sprite" for the same
            // component, the second emplace fails and only that field is dropped, while the rest
            // of the entry is still read.
            if (m_Overridden.emplace(component, key).second) {
                fields[key] = value;
            } else {
                m_Context.SetField(key);
                m_Context.Error("the field is overridden twice; the second is left out");
                m_Context.SetField("");
            }
        }
        m_Builder.ReadFields(*component, *type, fields);
    }
    m_Context.SetComponent("");
    m_Context.PopObject();
}

// Returns the first component that fits, or null after a diagnostic. A component of a derived type
// fits too, since isInstance is a dynamic_cast.
Component* TemplateOverrides::FindComponent(GameObject& object, const TypeInfo& type, const Json* where) {
    const GameObject* root = &object;
    while (root->GetParentObject()) root = root->GetParentObject();
    // Written from the topmost parent, not the instance, so references to objects anywhere in that
    // tree compare as paths.
    const WriteContext written(*root);
    for (const auto& component : object.GetAllComponents()) {
        if (!type.isInstance(*component)) continue;
        if (!where || Matches(*component, type, *where, written)) return component.get();
    }
    m_Context.Error(where ? Str("has no ", type.name, " with ", where->dump()) : Str("has no ", type.name));
    return nullptr;
}

// Compares the JSON each field would be written as, so "where" must use the written form; an empty
// "where" matches any component.
bool TemplateOverrides::Matches(const Component& component, const TypeInfo& type, const Json& where, const WriteContext& written) {
    for (const auto& [key, value] : where.items()) {
        if (type.FindField(key)->write(component, written) != value) return false;
    }
    return true;
}

}  // namespace engine
