#pragma once
#include <coroutine>
#include <functional>
#include <utility>

namespace engine {

// What a routine waits for between two of its steps.
struct Wait {
    enum class Kind { NextFrame, Seconds, RealSeconds, Frames, Until };
    Kind kind = Kind::NextFrame;
    float seconds = 0;
    int frames = 0;
    std::function<bool()> condition;
};

inline Wait NextFrame() { return {}; }
// Game time: scaled by the time scale, stops while the time scale is 0.
inline Wait WaitForSeconds(float seconds) { return {Wait::Kind::Seconds, seconds, 0, {}}; }
inline Wait WaitForSecondsRealtime(float seconds) { return {Wait::Kind::RealSeconds, seconds, 0, {}}; }
inline Wait WaitForFrames(int frames) { return {Wait::Kind::Frames, 0, frames, {}}; }
inline Wait WaitUntil(std::function<bool()> condition) { return {Wait::Kind::Until, 0, 0, std::move(condition)}; }

// A timed routine: a coroutine that yields waits, e.g.
//     Routine Blink() { co_yield WaitForSeconds(0.5f); Hide(); }
// It runs on a component (Component::StartRoutine) until it returns, is stopped, or its
// component goes away or its object is deactivated.
class Routine {
public:
    struct promise_type {
        Wait wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(Wait next) {
            wait = std::move(next);
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Release();
            m_Handle = std::exchange(other.m_Handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Release(); }

    bool Valid() const { return static_cast<bool>(m_Handle); }
    bool Done() const { return !m_Handle || m_Handle.done(); }
    // Runs the routine to its next wait; returns false when it has finished.
    bool Resume() {
        if (Done()) return false;
        m_Handle.resume();
        return !m_Handle.done();
    }
    const Wait& CurrentWait() const { return m_Handle.promise().wait; }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : m_Handle(handle) {}
    void Release() {
        if (m_Handle) m_Handle.destroy();
        m_Handle = {};
    }
    std::coroutine_handle<promise_type> m_Handle;
};

// Names one started routine; 0 is no routine.
struct RoutineHandle {
    unsigned long long id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

}  // namespace engine
