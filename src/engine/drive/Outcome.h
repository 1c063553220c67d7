#pragma once
#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace engine::drive {

// What one step of driving the game came to: done, or a failure in words a script's author
// can act on ("Lamp is covered by Canvas/Panel at (420, 780)"). Failures are values: the
// caller reports them its own way (a test's assertion, a script's line).
class [[nodiscard]] Outcome {
public:
    static Outcome Success() { return Outcome(); }
    static Outcome Failure(std::string message) {
        Outcome outcome;
        outcome.m_Failed = true;
        outcome.m_Message = std::move(message);
        return outcome;
    }

    bool Ok() const { return !m_Failed; }
    explicit operator bool() const { return Ok(); }
    // Empty on success.
    const std::string& Message() const { return m_Message; }

private:
    Outcome() = default;
    bool m_Failed = false;
    std::string m_Message;
};

// A value, or the failure that kept it from being found.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : m_Value(std::move(value)) {}
    // NOTE: only from a failure; a successful Outcome carries no value to hold.
    Result(Outcome failure) : m_Failure(std::move(failure)) { assert(!m_Failure.Ok()); }

    bool Ok() const { return m_Value.has_value(); }
    explicit operator bool() const { return Ok(); }
    const T& Value() const {
        assert(Ok());
        return *m_Value;
    }
    const T& operator*() const { return Value(); }
    const T* operator->() const { return &Value(); }
    const std::string& Message() const { return m_Failure.Message(); }
    // The failure, or success.
    Outcome ToOutcome() const { return Ok() ? Outcome::Success() : m_Failure; }

private:
    std::optional<T> m_Value;
    Outcome m_Failure = Outcome::Success();
};

}  // namespace engine::drive
