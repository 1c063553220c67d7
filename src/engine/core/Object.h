#pragma once
#include <string>
#include <string_view>

#include "engine/core/ObjectHandle.h"
#include "engine/core/Reflected.h"

namespace engine {

// Anything with an instance id: scene objects, components, assets. The object table maps
// ids to live objects so that Ref<T> can tell whether its object still exists.
//
// Destruction of scene objects is not done here but by the runtime (Destroy queues,
// the end of the frame frees); this class only records the mark.
class Object : public Reflected {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override;

    // Unique for the whole run; never reused.
    int GetInstanceID() const { return m_InstanceId; }
    ObjectHandle GetHandle() const { return m_Handle; }

    const std::string& GetName() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    // True from Destroy until the object is freed at the end of the frame.
    bool IsDestroying() const { return m_Destroying; }

    // Marks the object for destruction; it is freed at the end of the frame (or once
    // `delay` seconds of game time have passed). Destroying a scene object destroys its
    // components and children. nullptr is ignored.
    static void Destroy(Object* object, float delay = 0);
    // Moves the object's root to the persistent scene, which scene loads do not unload.
    static void DontDestroyOnLoad(Object* object);

    // Resolves a handle; nullptr when its object has been freed.
    static Object* Resolve(ObjectHandle handle);
    static Object* FindByInstanceID(int instanceId);
    static std::size_t LiveCount();

protected:
    void MarkDestroying() { m_Destroying = true; }

private:
    friend class Lifecycle;
    std::string m_Name;
    ObjectHandle m_Handle;
    int m_InstanceId = 0;
    bool m_Destroying = false;
};

}  // namespace engine
