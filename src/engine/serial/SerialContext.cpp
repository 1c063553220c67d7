/*
 * Keeps track of where reading is and postpones what needs the finished tree. QueueReference and
 * QueueCheck store functions together with their place; ResolveReferences, to be called once the
 * objects exist, assigns the references, then runs the checks, and leaves both lists empty.
 * WriteContext does the reverse and turns pointers into paths that start at its root, or into
 * instance ids for what lies outside. The two halves must agree on how paths start and how
 * components are counted.
 */
#include "engine/serial/SerialContext.h"

#include <limits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serial/TypeRegistry.h"

namespace engine {

ReadContext::ReadContext(std::string source, bool allowInstanceRefs)
    : m_Source(std::move(source)), m_AllowInstanceRefs(allowInstanceRefs) {}

std::string ReadContext::GetObjectPath() const {
    std::string path;
    for (const std::string& name : m_ObjectPath) {
        if (!path.empty()) path += '/';
        path += name;
    }
    return path;
}

// Gives, for example, "Prefabs/Door.json: Door/Knob: SpriteRenderer.sprite"; empty parts are left
// out, so callers reset component and field when they are done with them.
std::string ReadContext::Where() const {
    std::string where = m_Source;
    if (!m_ObjectPath.empty()) where += Str(": ", GetObjectPath());
    if (!m_Component.empty()) where += Str(": ", m_Component);
    if (!m_Field.empty()) where += Str(".", m_Field);
    return where;
}

void ReadContext::Error(std::string_view message) {
    ++m_Errors;
    Log::Error(Str(Where(), ": ", message));
}

// True means that the reference is well formed and queued, not that its target exists. On false,
// `assign` is never called. A text under "object" wins over an "instance" beside it.
bool ReadContext::QueueReference(const Json& value, std::function<bool(Object*, GameObject*)> assign) {
    PendingRef ref;
    ref.owner = m_CurrentObject;
    // Stored as text now, because by the time the reference is resolved the context has moved on.
    ref.where = Where();
    ref.assign = std::move(assign);
    if (value.is_string()) {
        ref.path = value.get<std::string>();
    } else if (value.is_object() && value.contains("object") && value["object"].is_string()) {
        ref.path = value["object"].get<std::string>();
        if (value.contains("component")) {
            if (!value["component"].is_string()) {
                Error("\"component\" of a reference must be a type name");
                return false;
            }
            ref.componentType = value["component"].get<std::string>();
        }
        if (auto index = value.find("index"); index != value.end()) {
            // The range is tested before the value is narrowed to int, and an index without a
            // "component" is refused, as there would be nothing to count.
            if (!index->is_number_integer() || index->get<long long>() < 0 || index->get<long long>() > std::numeric_limits<int>::max() ||
                ref.componentType.empty()) {
                Error("\"index\" of a reference counts components of its \"component\" type from 0");
                return false;
            }
            ref.componentIndex = index->get<int>();
        }
    } else if (value.is_object() && value.contains("instance") && NumberAs<int>(value["instance"])) {
        if (!m_AllowInstanceRefs) {
            Error("references by instance id are not allowed in content files");
            return false;
        }
        ref.instanceId = *NumberAs<int>(value["instance"]);
    } else {
        Error(Str("expected a reference (\"Path/To/Object\" or {\"object\": path, \"component\": type}), found ",
                  JsonTypeName(value)));
        return false;
    }
    m_Pending.push_back(std::move(ref));
    return true;
}

void ReadContext::QueueCheck(Check check) { m_Checks.push_back({Where(), std::move(check)}); }

GameObject* ReadContext::FindByPath(std::string_view path, GameObject* owner) const {
    if (path == ".") return owner;
    const std::size_t slash = path.find('/');
    // "Door/Hinge/Knob" splits into the root "Door" and "Hinge/Knob" below it. Roots may share a
    // name: a longer path goes on to the next one when the rest is not found, while a bare name
    // takes the first.
    const std::string_view rootName = path.substr(0, slash);
    for (GameObject* root : m_Roots) {
        if (root->GetName() != rootName) continue;
        if (slash == std::string_view::npos) return root;
        if (Transform* t = root->GetTransform().Find(path.substr(slash + 1))) return &t->GetGameObject();
    }
    return nullptr;
}

void ReadContext::ResolveReferences() {
    for (PendingRef& ref : m_Pending) {
        Object* target = nullptr;
        GameObject* targetObject = nullptr;
        if (ref.instanceId != 0) {
            target = Object::FindByInstanceID(ref.instanceId);
            if (!target) continue;  // the original's target is gone: the copy's reference is empty too
            targetObject = dynamic_cast<GameObject*>(target);
            if (auto* component = dynamic_cast<Component*>(target)) targetObject = &component->GetGameObject();
        } else {
            targetObject = FindByPath(ref.path, ref.owner);
            if (!targetObject) {
                // Counted and logged by hand, since Error would add the context's present place
                // instead of the stored one.
                ++m_Errors;
                Log::Error(Str(ref.where, ": broken reference: no object at '", ref.path, "'"));
                continue;
            }
            target = targetObject;
            if (!ref.componentType.empty()) {
                const TypeInfo* type = TypeRegistry::Get().Find(ref.componentType);
                if (!type) {
                    ++m_Errors;
                    Log::Error(Str(ref.where, ": broken reference: unknown component type '", ref.componentType, "'"));
                    continue;
                }
                target = nullptr;
                int skip = ref.componentIndex;
                for (const auto& component : targetObject->GetAllComponents()) {
                    // The countdown moves only on matching components: with index 2, two matches
                    // are passed over and the third is taken.
                    if (type->isInstance(*component) && skip-- == 0) {
                        target = component.get();
                        break;
                    }
                }
                if (!target) {
                    ++m_Errors;
                    Log::Error(Str(ref.where, ": broken reference: '", ref.path, "' has no ",
                                   ref.componentIndex > 0 ? Str(ref.componentIndex + 1, " components of type ") : std::string(),
                                   ref.componentType));
                    continue;
                }
            }
        }
        if (!ref.assign(target, targetObject)) {
            ++m_Errors;
            Log::Error(Str(ref.where, ": broken reference: '", ref.path, "' has no component of the field's type"));
        }
    }
    m_Pending.clear();
    // Checks come last because they may look at assigned references; the one for message calls
    // drops calls whose target is still empty.
    for (PendingCheck& pending : m_Checks) {
        for (const std::string& problem : pending.check()) {
            ++m_Errors;
            Log::Error(Str(pending.where, ": ", problem));
        }
    }
    m_Checks.clear();
}

// Climbs from the object to the root, then joins the names in reverse, starting with the root's
// own name as FindByPath expects. An object outside the tree gives nullopt.
std::optional<std::string> WriteContext::PathOf(const GameObject& object) const {
    std::vector<const GameObject*> chain;
    for (const GameObject* go = &object; go; go = go->GetParentObject()) {
        chain.push_back(go);
        if (go == &m_Root) {
            std::string path;
            for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
                if (!path.empty()) path += '/';
                path += (*it)->GetName();
            }
            return path;
        }
    }
    return std::nullopt;
}

// Null gives null, a game object in the tree its bare path, a component there an object with path
// and type. Whatever else, including a component of an unregistered type, is written by instance
// id, which reads back only where the context allows such references.
Json WriteContext::ReferenceTo(const Object* object) const {
    if (!object) return nullptr;
    const GameObject* go = dynamic_cast<const GameObject*>(object);
    const auto* component = dynamic_cast<const Component*>(object);
    if (component) go = &component->GetGameObject();
    if (go) {
        if (auto path = PathOf(*go)) {
            if (!component) return *path;
            if (const TypeInfo* type = TypeRegistry::Get().Find(typeid(*component))) {
                Json reference{{"object", *path}, {"component", type->name}};
                // The same component again, not the first of its type, in the copy.
                int index = 0;
                // Counts with the same test and in the same order as ResolveReferences, so the
                // third match gets index 2 and is found again; the first needs no index.
                for (const auto& other : go->GetAllComponents()) {
                    if (other.get() == component) break;
                    if (type->isInstance(*other)) ++index;
                }
                if (index > 0) reference["index"] = index;
                return reference;
            }
        }
    }
    return Json{{"instance", object->GetInstanceID()}};
}

}  // namespace engine
