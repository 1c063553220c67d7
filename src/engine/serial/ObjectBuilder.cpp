/*
 * Turns JSON object nodes into scene objects, depth first. Build creates a plain object and
 * ApplyObjectKeys fills it in, calling Build again for the children; a node with a "template" key
 * is expanded by a second ObjectBuilder with its own ReadContext, after which the instance's
 * overrides and keys go on top. Nested builders share one TemplateExpansion, so the object limit
 * and the stop flag hold for the whole outermost instance. Problems go to the context as
 * diagnostics, and building carries on with what is left.
 */
#include "engine/serial/ObjectBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/serial/Template.h"
#include "engine/serial/TemplateOverrides.h"
#include "engine/serial/TypeRegistry.h"

namespace engine {
namespace {

// The keys of a plain node. "overrides" is not among them: BuildFromTemplate takes it out
// beforehand, so on a node without a template it is reported as unknown.
bool IsObjectKey(std::string_view key) {
    return key == "name" || key == "tag" || key == "layer" || key == "active" || key == "transform" ||
           key == "components" || key == "children" || key == "template";
}

}  // namespace

// Returns null for a node that is not an object, a template that gives no object, or an expansion
// that has stopped. ApplyObjectKeys ignores the result for children, so a bad child does not keep
// its siblings from being built.
GameObject* ObjectBuilder::Build(const Json& node, Scene& scene, Transform* parent) {
    if (!node.is_object()) {
        m_Context.Error(Str("expected an object node, found ", JsonTypeName(node)));
        return nullptr;
    }
    if (m_Expansion && m_Expansion->stopped) return nullptr;
    if (node.contains("template")) return BuildFromTemplate(node, scene, parent);
    // Only plain nodes count, and only inside a template; an instance node is counted through the
    // root of its template. Object 4096 is still built, and the next one stops the expansion.
    if (m_Expansion && ++m_Expansion->objects > kMaxTemplateObjects) {
        m_Expansion->Stop(Str("expands to more than ", kMaxTemplateObjects, " objects"));
        return nullptr;
    }

    // Stays in use when "name" is missing or is not a string.
    std::string name = "GameObject";
    if (auto it = node.find("name"); it != node.end()) {
        if (it->is_string()) {
            name = it->get<std::string>();
        } else {
            m_Context.Error(Str("\"name\" must be a string, found ", JsonTypeName(*it)));
        }
    }
    GameObject& object = parent ? GameObject::Create(name, parent) : GameObject::CreateInScene(name, scene);
    if (m_Depth == 0) m_Context.AddRoot(&object);
    ApplyObjectKeys(object, node);
    return &object;
}

// The keys take effect in the fixed order below, whatever their order in the JSON. The transform
// comes before the children because it may be replaced by another type, and children are attached
// to the transform the object has by then.
void ObjectBuilder::ApplyObjectKeys(GameObject& object, const Json& node) {
    m_Context.PushObject(object.GetName());
    m_Context.SetCurrentObject(&object);
    for (const auto& [key, value] : node.items()) {
        if (!IsObjectKey(key)) m_Context.Error(Str("unknown key \"", key, "\""));
    }
    if (auto it = node.find("tag"); it != node.end()) {
        if (it->is_string()) object.SetTag(it->get<std::string>());
        else m_Context.Error("\"tag\" must be a string");
    }
    if (auto it = node.find("layer"); it != node.end()) {
        // The check is on the JSON number type, so 2 is accepted while 2.0 is an error.
        const auto layer = it->is_number_integer() ? NumberAs<int>(*it) : std::nullopt;
        if (layer) object.SetLayer(*layer);
        else m_Context.Error("\"layer\" must be a whole number");
    }
    if (auto it = node.find("active"); it != node.end()) {
        if (it->is_boolean()) object.SetActive(it->get<bool>());
        else m_Context.Error("\"active\" must be true or false");
    }
    if (auto it = node.find("transform"); it != node.end()) ReadTransform(object, *it);
    if (auto it = node.find("components"); it != node.end()) {
        if (it->is_array()) {
            for (const Json& component : *it) ReadComponent(object, component);
        } else {
            m_Context.Error("\"components\" must be an array");
        }
    }
    if (auto it = node.find("children"); it != node.end()) {
        if (it->is_array()) {
            for (const Json& child : *it) {
                // A depth above 0 keeps the child from being registered as a root of the file.
                ++m_Depth;
                Build(child, object.GetScene(), &object.GetTransform());
                --m_Depth;
                // Building the child made the child the current object, so this object is put back
                // before the next one.
                m_Context.SetCurrentObject(&object);
            }
        } else {
            m_Context.Error("\"children\" must be an array");
        }
    }
    m_Context.PopObject();
}

void ObjectBuilder::ReadTransform(GameObject& object, const Json& node) {
    if (!node.is_object()) {
        m_Context.Error(Str("\"transform\" must be an object, found ", JsonTypeName(node)));
        return;
    }
    const Transform& transform = object.GetTransform();
    const TypeInfo* current = TypeRegistry::Get().Find(typeid(transform));
    // Without a "type" key the object keeps the transform type it already has.
    std::string typeName = current ? current->name : "Transform";
    if (auto it = node.find("type"); it != node.end()) {
        if (it->is_string()) typeName = it->get<std::string>();
        else m_Context.Error("the transform's \"type\" must be a type name");
    }
    const TypeInfo* type = TypeRegistry::Get().Find(typeName);
    if (!type || type->kind != TypeKind::Transform || !type->create) {
        m_Context.Error(Str("unknown transform type '", typeName, "'"));
        return;
    }
    // A new transform is created only when the requested type differs; otherwise the fields are
    // read into the existing one.
    if (type->type != typeid(transform)) {
        std::unique_ptr<Reflected> created = type->create();
        object.AddComponent(std::unique_ptr<Component>(static_cast<Component*>(created.release())));
    }
    m_Context.SetComponent(typeName);
    // Fetches the transform again, since `transform` still refers to the one from before a
    // replacement.
    ReadFields(object.GetTransform(), *type, node, {"type"});
    m_Context.SetComponent("");
}

void ObjectBuilder::ReadComponent(GameObject& object, const Json& node) {
    // The order of these tests matters: indexing a const JSON object with a key it lacks is not
    // allowed, so contains must come before node["type"].
    if (!node.is_object() || !node.contains("type") || !node["type"].is_string()) {
        m_Context.Error("a component must be an object with a \"type\" name");
        return;
    }
    const std::string typeName = node["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Get().Find(typeName);
    if (!type) {
        m_Context.Error(Str("unknown component type '", typeName, "'"));
        return;
    }
    if (type->kind == TypeKind::Transform) {
        m_Context.Error(Str("'", typeName, "' is a transform; set it with the object's \"transform\" key"));
        return;
    }
    if (type->kind != TypeKind::Component || !type->create) {
        m_Context.Error(Str("'", typeName, "' is not a component that content can create"));
        return;
    }
    std::unique_ptr<Reflected> created = type->create();
    // The kind check above is what makes the downcast to Component valid. Ownership passes to the
    // object before any field is read.
    Component& component = object.AddComponent(std::unique_ptr<Component>(static_cast<Component*>(created.release())));
    m_Context.SetComponent(typeName);
    if (auto it = node.find("enabled"); it != node.end()) {
        if (it->is_boolean()) component.SetEnabled(it->get<bool>());
        else m_Context.Error("\"enabled\" must be true or false");
    }
    ReadFields(component, *type, node, {"type", "enabled"});
    m_Context.SetComponent("");
}

void ObjectBuilder::ReadFields(Reflected& object, const TypeInfo& type, const Json& node,
                               std::initializer_list<std::string_view> skip) {
    for (const auto& [key, value] : node.items()) {
        bool skipped = false;
        for (std::string_view s : skip) skipped |= (s == key);
        if (skipped) continue;
        const FieldInfo* field = type.FindField(key);
        m_Context.SetField(key);
        if (!field) {
            m_Context.Error(Str("unknown field of ", type.name));
        } else {
            field->read(object, value, m_Context);
        }
        m_Context.SetField("");
    }
    // Runs once per call, after all the keys, even when some fields failed or none were given.
    if (type.afterRead) type.afterRead(object, m_Context);
}

// Only the first call reports, and it does so in the context of the outermost instance, under that
// instance's path. Once the flag is set, Build returns null at once, so a template that includes
// itself twice does not go on to try every remaining branch.
void ObjectBuilder::TemplateExpansion::Stop(std::string_view problem) {
    if (stopped) return;
    stopped = true;
    reportTo.Error(Str("the instance of '", path, "' ", problem, " (does a template include itself?); the rest of it is left out"));
}

GameObject* ObjectBuilder::BuildFromTemplate(const Json& node, Scene& scene, Transform* parent) {
    if (!node["template"].is_string()) {
        m_Context.Error("\"template\" must be a resource path");
        return nullptr;
    }
    const std::string path = node["template"].get<std::string>();
    // Used only when this builder is not already inside an expansion, so two separate instances in
    // a file each start from zero. It lives on this stack frame, which outlasts the nested
    // builders pointing to it.
    TemplateExpansion outermost{m_Context, path};
    GameObject* object = ExpandTemplate(path, scene, parent, m_Expansion ? *m_Expansion : outermost);
    if (!object) return nullptr;
    if (m_Depth == 0) m_Context.AddRoot(object);

    Json keys = node;
    keys.erase("template");
    // The rename comes before ApplyObjectKeys, which pushes the object's name onto the context.
    if (auto it = keys.find("name"); it != keys.end() && it->is_string()) object->SetName(it->get<std::string>());
    keys.erase("name");
    if (auto it = keys.find("overrides"); it != keys.end()) {
        // Overrides are applied before the instance's own children are added, so they meet only
        // the objects that came from the template.
        TemplateOverrides(*this, m_Context).Apply(*object, *it);
        keys.erase(it);
    }
    ApplyObjectKeys(*object, keys);
    return object;
}

GameObject* ObjectBuilder::ExpandTemplate(const std::string& path, Scene& scene, Transform* parent, TemplateExpansion& expansion) {
    // The file's own builder is at depth 0, so 16 nested templates expand and the seventeenth
    // stops the expansion.
    if (m_TemplateDepth >= kMaxTemplateDepth) {
        expansion.Stop(Str("nests templates more than ", kMaxTemplateDepth, " deep at '", path, "'"));
        return nullptr;
    }
    const Template* tpl = Resources::Load<Template>(path);
    if (!tpl) {
        m_Context.Error(Str("template '", path, "' could not be loaded"));
        return nullptr;
    }
    // The template's own references are resolved within the template.
    ReadContext inner(Str(path, ".json"));
    ObjectBuilder builder(inner);
    builder.m_TemplateDepth = m_TemplateDepth + 1;
    builder.m_Expansion = &expansion;
    GameObject* object = builder.Build(tpl->GetRoot(), scene, parent);
    // Runs once the template's tree is complete, and before the caller renames the root or applies
    // overrides, so paths are looked up among the names the template itself gave.
    inner.ResolveReferences();
    return object;
}

}  // namespace engine
