#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serial/Json.h"

namespace engine {

class GameObject;
class Object;
struct TypeInfo;

// State of one read of content: where we are (file, object path, component, field) for
// diagnostics, the objects made so far, and references waiting for the whole tree.
class ReadContext {
public:
    explicit ReadContext(std::string source, bool allowInstanceRefs = false);

    // Writes a diagnostic naming the file, the object path, the component and the field.
    void Error(std::string_view message);
    int GetErrorCount() const { return m_Errors; }
    const std::string& GetSource() const { return m_Source; }

    void PushObject(std::string name) { m_ObjectPath.push_back(std::move(name)); }
    void PopObject() { m_ObjectPath.pop_back(); }
    std::string GetObjectPath() const;
    void SetComponent(std::string name) { m_Component = std::move(name); }
    void SetField(std::string name) { m_Field = std::move(name); }
    void SetCurrentObject(GameObject* object) { m_CurrentObject = object; }
    // The object whose node is being read ("." in a reference).
    GameObject* GetCurrentObject() const { return m_CurrentObject; }

    // A reference written in content: "Root/Child" names an object from the roots of the
    // file; "." is the object being read; {"object": path, "component": type} its first
    // component of that type, and with "index": n the one after n others of the type;
    // {"instance": id} is a live object and is only allowed when copying live objects.
    struct PendingRef {
        std::string path;
        std::string componentType;  // empty: the reader's own type decides
        int componentIndex = 0;     // among the object's components of componentType
        int instanceId = 0;
        GameObject* owner = nullptr;
        std::string where;  // diagnostic prefix recorded at read time
        std::function<bool(Object*, GameObject*)> assign;  // false: the target has no such component
    };
    // Parses the reference syntax and queues it; false (with a diagnostic) when malformed.
    bool QueueReference(const Json& value, std::function<bool(Object*, GameObject*)> assign);
    void AddRoot(GameObject* root) { m_Roots.push_back(root); }
    // A check that needs the whole tree with its references (whether a call's target
    // answers its message): it runs after the references are resolved, and each text it
    // returns is a diagnostic at the place where it was queued.
    using Check = std::function<std::vector<std::string>()>;
    void QueueCheck(Check check);
    // Resolves every queued reference against the roots, then runs the queued checks;
    // broken references and failed checks are diagnostics.
    void ResolveReferences();

private:
    std::string Where() const;
    GameObject* FindByPath(std::string_view path, GameObject* owner) const;

    std::string m_Source;
    std::vector<std::string> m_ObjectPath;
    std::string m_Component;
    std::string m_Field;
    GameObject* m_CurrentObject = nullptr;
    std::vector<GameObject*> m_Roots;
    std::vector<PendingRef> m_Pending;
    struct PendingCheck {
        std::string where;
        Check check;
    };
    std::vector<PendingCheck> m_Checks;
    int m_Errors = 0;
    bool m_AllowInstanceRefs;
};

// State of writing live objects back to JSON (used to copy them): references to objects
// inside the copied tree become paths, the others stay references to the same object.
class WriteContext {
public:
    explicit WriteContext(const GameObject& root) : m_Root(root) {}
    Json ReferenceTo(const Object* object) const;

private:
    std::optional<std::string> PathOf(const GameObject& object) const;
    const GameObject& m_Root;
};

}  // namespace engine
