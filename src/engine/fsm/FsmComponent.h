#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/fsm/Fsm.h"

namespace engine {

// A named state machine on a scene object; an object may carry several. It runs its
// machine through the object's lifecycle (see Fsm) and answers the messages "SetState"
// (with a state name: switches to that state when its machine has it) and "SendEvent"
// (with an event name).
// Content: {"type": "FsmComponent", "fsmName": "Door", "fsm": {...}} (see FsmReader).
class FsmComponent : public Component {
public:
    FsmComponent();
    // A machine built in code; add it before the object wakes, or add states to it later.
    explicit FsmComponent(std::string fsmName, std::unique_ptr<Fsm> fsm = nullptr);
    ~FsmComponent() override;

    const std::string& GetFsmName() const { return m_FsmName; }
    void SetFsmName(std::string name) { m_FsmName = std::move(name); }
    Fsm& GetFsm() const { return *m_Fsm; }

    bool SendEvent(std::string_view event) { return m_Fsm->SendEvent(event); }
    bool SetState(std::string_view state) { return m_Fsm->SetState(state); }

    // The first machine of the object with that name (any name when empty), or nullptr.
    static FsmComponent* Find(const GameObject& object, std::string_view fsmName = {});
    // Sends the event to the object's machines of that name (all of them when empty).
    static void SendEventTo(GameObject& object, std::string_view fsmName, std::string_view event);
    // Sends the event to every started machine on an active object of the loaded scenes.
    static void BroadcastEvent(std::string_view event);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::string m_FsmName = "FSM";
    std::unique_ptr<Fsm> m_Fsm;
};

}  // namespace engine
