/*
 * Copies object trees by way of JSON: a live tree is written out as nested object nodes, and
 * ObjectBuilder then makes new objects from them. A template already holds such a node, so it
 * skips the writing and goes straight to BuildCopy, where both kinds of copy meet. What a copy
 * carries over is therefore what the node records, not the memory of the original.
 */
#include "engine/serial/Instantiate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/serial/ObjectBuilder.h"
#include "engine/serial/Template.h"
#include "engine/serial/TypeRegistry.h"

namespace engine {
namespace {

Json SerializeFields(const Reflected& object, const TypeInfo& type, const WriteContext& ctx) {
    Json out = Json::object();
    for (const FieldInfo& field : type.fields) out[field.name] = field.write(object, ctx);
    return out;
}

Json SerializeNode(const GameObject& object, const WriteContext& ctx) {
    Json node = Json::object();
    node["name"] = object.GetName();
    node["tag"] = object.GetTag();
    node["layer"] = object.GetLayer();
    node["active"] = object.IsActiveSelf();
    Json components = Json::array();
    for (const auto& component : object.GetAllComponents()) {
        const Component& made = *component;
        // typeid on a reference to the component gives its dynamic type, so the lookup finds the
        // derived class's registration.
        const TypeInfo* type = TypeRegistry::Get().Find(typeid(made));
        if (!type) {
            Log::Error(Str("Instantiate: a component of '", object.GetName(), "' is not registered and is not copied"));
            continue;
        }
        Json fields = SerializeFields(*component, *type, ctx);
        // The transform goes under a key of its own, outside the component list and without an
        // "enabled" entry.
        if (type->kind == TypeKind::Transform) {
            fields["type"] = type->name;
            node["transform"] = std::move(fields);
            continue;
        }
        Json entry = Json::object();
        entry["type"] = type->name;
        entry["enabled"] = component->IsEnabled();
        entry.update(fields);
        components.push_back(std::move(entry));
    }
    node["components"] = std::move(components);
    Json children = Json::array();
    for (const auto& child : object.GetChildren()) children.push_back(SerializeNode(*child, ctx));
    node["children"] = std::move(children);
    return node;
}

// Building and resolving references both run while the lifecycle is suspended. Resume comes before
// the null check, so a failed build does not leave it suspended. The new name is set before
// SyncTree, which thus runs on the finished "(Clone)" object.
GameObject* BuildCopy(const Json& node, std::string source, bool allowInstanceRefs, Transform* parent) {
    Lifecycle& lifecycle = Runtime::Current().GetLifecycle();
    ReadContext context(std::move(source), allowInstanceRefs);
    ObjectBuilder builder(context);
    lifecycle.Suspend();
    GameObject* copy = builder.Build(node, parent ? parent->GetGameObject().GetScene() : SceneManager::GetActiveScene(), parent);
    context.ResolveReferences();
    lifecycle.Resume();
    if (!copy) return nullptr;
    copy->SetName(copy->GetName() + "(Clone)");
    lifecycle.SyncTree(*copy);
    return copy;
}

}  // namespace

// One context, made from the root, serves the whole recursion, so every node's fields are written
// relative to the same tree.
Json SerializeObjectTree(const GameObject& root) {
    WriteContext context(root);
    return SerializeNode(root, context);
}

GameObject* Instantiate(const Template& original, Transform* parent) {
    return BuildCopy(original.GetRoot(), Str(original.GetResourcePath(), ".json"), false, parent);
}

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    Json node = SerializeObjectTree(original);
    // A root has no parent to add to its placement, so the world values replace the local ones in
    // the node. An object at local x 2 under an unrotated, unscaled parent at x 10 is written with
    // x 12.
    if (!parent) {
        const Transform& t = original.GetTransform();
        node["transform"]["localPosition"] = Json::array({t.GetPosition().x, t.GetPosition().y, t.GetPosition().z});
        const Vector3 euler = t.GetEulerAngles();
        node["transform"]["localRotation"] = Json::array({euler.x, euler.y, euler.z});
        const Vector3 scale = t.GetLossyScale();
        node["transform"]["localScale"] = Json::array({scale.x, scale.y, scale.z});
    }
    return BuildCopy(node, Str("copy of '", original.GetName(), "'"), true, parent);
}

GameObject* InstantiateTemplate(std::string_view path, Transform* parent) {
    const Template* original = Resources::Load<Template>(path);
    if (!original) {
        Log::Error(Str("Instantiate: no template at '", path, "'"));
        return nullptr;
    }
    return Instantiate(*original, parent);
}

Component* InstantiateComponent(const Component& original, Transform* parent) {
    const GameObject& source = original.GetGameObject();
    const auto& components = source.GetAllComponents();
    // The search compares addresses, not types, so two components of the same type on one object
    // are told apart.
    std::size_t index = 0;
    while (index < components.size() && components[index].get() != &original) ++index;
    GameObject* copy = Instantiate(source, parent);
    if (!copy || index >= copy->GetAllComponents().size()) return nullptr;
    return copy->GetAllComponents()[index].get();
}

}  // namespace engine
