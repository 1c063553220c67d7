#pragma once
#include <vector>

#include "engine/core/Input.h"

namespace engine {

// Turns the raw pointer, mouse and key events a backend receives between two frames into
// one frame of InputState with phases and edges. A press and a release that arrive in
// the same frame are reported in two frames (down in this one, up in the next), so that
// no tap is lost however short.
class InputCollector {
public:
    void PointerDown(int fingerId, Vector2 position);
    void PointerMove(int fingerId, Vector2 position);
    void PointerUp(int fingerId, Vector2 position, bool canceled = false);

    void MouseMove(Vector2 position);
    void MouseButton(int button, bool down);
    void MouseScroll(Vector2 delta);

    void Key(KeyCode key, bool down);

    void SetTouchSupported(bool supported) { m_TouchSupported = supported; }
    void SetMousePresent(bool present) { m_MousePresent = present; }

    // Writes the frame; the state's multiTouchEnabled flag is honoured (only the first
    // finger is reported when it is off).
    void BuildFrame(InputState& state);

    bool AnyPointerDown() const;

private:
    struct Finger {
        int id;
        Vector2 position;
        Vector2 lastReported;
        bool began = true;   // not yet reported as Began
        bool released = false;
        bool canceled = false;
        bool reportedEnd = false;
    };
    struct PendingEdge {
        enum class Kind { MouseButton, Key } kind;
        int code;
        bool down;
    };

    Finger* FindFinger(int id);

    std::vector<Finger> m_Fingers;
    std::vector<PendingEdge> m_Edges;
    std::vector<PendingEdge> m_Deferred;
    Vector2 m_MousePosition{0, 0};
    Vector2 m_Scroll{0, 0};
    int m_PrimaryFinger = -1;
    bool m_TouchSupported = true;
    bool m_MousePresent = false;
};

}  // namespace engine
