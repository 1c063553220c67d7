#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;

// The routines running on components. Each frame, after Update, the runner resumes the
// routines whose wait is over; a routine whose component is gone, being destroyed or on
// an inactive object is dropped.
class RoutineRunner {
public:
    RoutineHandle Start(Component& owner, Routine routine, std::string name);
    void Stop(RoutineHandle handle);
    void Stop(const Component& owner, std::string_view name);
    void StopAll(const Component& owner);
    void RunFrame(double gameTime, double realTime, long long frame);
    std::size_t Count() const { return m_Running.size() + m_Starting.size(); }
    void Clear();

private:
    struct Running {
        Ref<Component> owner;
        const Component* ownerKey;
        std::string name;
        RoutineHandle handle;
        Routine routine;
        double resumeAt = 0;
        long long resumeFrame = 0;
        bool stopped = false;
    };

    // Runs a routine to its next wait and records when to resume it; false when done.
    bool Step(Running& running, double gameTime, double realTime, long long frame);
    static bool Due(const Running& running, double gameTime, double realTime, long long frame);
    static bool OwnerGone(const Running& running);
    void Sweep();

    std::vector<Running> m_Running;
    std::vector<Running> m_Starting;  // started while the runner walks m_Running
    unsigned long long m_NextId = 0;
    int m_Walking = 0;
};

}  // namespace engine
