#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace testing_support {

// A shared list of "Object.Call" lines that test components append to, so that a test
// can compare the order of lifecycle calls with what it expects.
class CallLog {
public:
    void Add(std::string line) { m_Lines.push_back(std::move(line)); }
    const std::vector<std::string>& Lines() const { return m_Lines; }
    void Clear() { m_Lines.clear(); }
    // Lines that contain `text`, in order.
    std::vector<std::string> Matching(std::string_view text) const;

private:
    std::vector<std::string> m_Lines;
};

// Records every lifecycle call of its object into a CallLog set before it wakes.
class LifecycleRecorder : public engine::Component {
public:
    static inline CallLog* s_Log = nullptr;

    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Record(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationFocus(bool focused) override { Record(focused ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationQuit() override { Record("Quit"); }

private:
    void Record(const char* call) {
        if (s_Log) s_Log->Add(GetGameObject().GetName() + "." + call);
    }
};

}  // namespace testing_support
