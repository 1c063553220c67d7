#pragma once
#include <string>
#include <string_view>

#include "engine/core/MessageValue.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;

// A piece of behaviour on a scene object. The runtime calls the lifecycle functions in
// the frame order of Runtime::Frame; a component overrides those it needs.
//
// NOTE: a component is created only through GameObject::AddComponent (or the content
// loader, which uses it), and freed only by the end-of-frame flush after Destroy.
class Component : public Object {
public:
    Component() = default;

    GameObject& GetGameObject() const { return *m_GameObject; }
    Transform& GetTransform() const;

    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy, and not being destroyed.
    bool IsActiveAndEnabled() const;

    // Components with a larger order run later in Update and LateUpdate; the default is 0.
    // Must be set before the component is first enabled (in its constructor).
    int GetExecutionOrder() const { return m_ExecutionOrder; }

    // Starts a routine on this component; it runs at once up to its first wait.
    RoutineHandle StartRoutine(Routine routine, std::string name = {});
    void StopRoutine(RoutineHandle handle);
    // Stops every routine of this component started under that name.
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    // Sends a message to the components of this component's object.
    bool SendMessage(std::string_view message, const MessageValue& value = {}, bool requireReceiver = true);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // A message sent by name; returns true when this component handles that name.
    virtual bool ReceiveMessage(std::string_view /*message*/, const MessageValue& /*value*/) { return false; }

protected:
    void SetExecutionOrder(int order) { m_ExecutionOrder = order; }
    // False while the component is being made, before it has an object.
    bool IsAttached() const { return m_GameObject != nullptr; }

private:
    friend class GameObject;
    friend class Lifecycle;

    GameObject* m_GameObject = nullptr;
    int m_ExecutionOrder = 0;
    bool m_Enabled = true;
    // Lifecycle bookkeeping, owned by Lifecycle.
    bool m_Awoken = false;
    bool m_Started = false;
    bool m_Live = false;  // OnEnable called and OnDisable not yet
    int m_UpdateSlot = -1;
};

}  // namespace engine
