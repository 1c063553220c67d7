/*
 * Buffers raw events between frames and turns them into one InputState per BuildFrame call. Button
 * and key events queue as edges, scroll deltas add up, and each finger keeps a record with its
 * latest position and flags. BuildFrame consumes these, carrying over whatever has to be reported
 * a frame later.
 */
#include "engine/core/InputCollector.h"

#include <algorithm>

namespace engine {

InputCollector::Finger* InputCollector::FindFinger(int id) {
    for (Finger& finger : m_Fingers) {
        // A released finger stays listed until its end is reported, so one id can appear twice;
        // only the entry still pressed matches.
        if (finger.id == id && !finger.released) return &finger;
    }
    return nullptr;
}

void InputCollector::PointerDown(int fingerId, Vector2 position) {
    if (FindFinger(fingerId)) return;
    m_Fingers.push_back({fingerId, position, position});
}

void InputCollector::PointerMove(int fingerId, Vector2 position) {
    if (Finger* finger = FindFinger(fingerId)) finger->position = position;
}

void InputCollector::PointerUp(int fingerId, Vector2 position, bool canceled) {
    if (Finger* finger = FindFinger(fingerId)) {
        finger->position = position;
        // The entry is kept because BuildFrame still has to report Ended or Canceled for it.
        finger->released = true;
        finger->canceled = canceled;
    }
}

void InputCollector::MouseMove(Vector2 position) { m_MousePosition = position; }

void InputCollector::MouseButton(int button, bool down) {
    if (button >= 0 && button < 3) m_Edges.push_back({PendingEdge::Kind::MouseButton, button, down});
}

void InputCollector::MouseScroll(Vector2 delta) { m_Scroll += delta; }

void InputCollector::Key(KeyCode key, bool down) {
    const int code = static_cast<int>(key);
    if (code > 0 && code < kKeyCodeCount) m_Edges.push_back({PendingEdge::Kind::Key, code, down});
}

bool InputCollector::AnyPointerDown() const {
    return std::any_of(m_Fingers.begin(), m_Fingers.end(), [](const Finger& f) { return !f.released; });
}

void InputCollector::BuildFrame(InputState& state) {
    state.ClearFrameEdges();
    state.touchSupported = m_TouchSupported;
    state.mousePresent = m_MousePresent;

    // Mouse buttons and keys: apply edges in order; an edge that would undo one applied
    // in this frame waits for the next frame.
    m_Deferred.clear();
    for (const PendingEdge& edge : m_Edges) {
        if (edge.kind == PendingEdge::Kind::MouseButton) {
            const auto b = static_cast<std::size_t>(edge.code);
            // If button 0 is pressed and released between two frames, the press sets mouseDown[0]
            // and the release, finding it set, is deferred. In the next frame the flag has been
            // cleared, so the release sets mouseUp[0].
            if ((edge.down && state.mouseUp[b]) || (!edge.down && state.mouseDown[b])) {
                m_Deferred.push_back(edge);
                continue;
            }
            if (edge.down && !state.mouseHeld[b]) state.mouseDown[b] = true;
            if (!edge.down && state.mouseHeld[b]) state.mouseUp[b] = true;
            state.mouseHeld[b] = edge.down;
        } else {
            const auto k = static_cast<std::size_t>(edge.code);
            if ((edge.down && state.keysUp[k]) || (!edge.down && state.keysDown[k])) {
                m_Deferred.push_back(edge);
                continue;
            }
            // A repeated down for a held key makes no new edge. The held state must be read before
            // it is overwritten below.
            if (edge.down && !state.keysHeld[k]) state.keysDown[k] = true;
            if (!edge.down && state.keysHeld[k]) state.keysUp[k] = true;
            state.keysHeld[k] = edge.down;
        }
    }
    // Deferred edges now head the queue for the next frame, ahead of events still to arrive.
    m_Edges.swap(m_Deferred);
    state.mousePosition = m_MousePosition;
    state.mouseScrollDelta = m_Scroll;
    m_Scroll = {0, 0};

    // Touches: drop fingers whose end was reported last frame, then report the others.
    std::erase_if(m_Fingers, [](const Finger& f) { return f.reportedEnd; });
    if (m_PrimaryFinger >= 0 && !std::any_of(m_Fingers.begin(), m_Fingers.end(),
                                             [this](const Finger& f) { return f.id == m_PrimaryFinger; })) {
        m_PrimaryFinger = -1;
    }
    // The oldest remaining finger takes over as primary. With multi-touch off, a finger not
    // reported until then starts with Began, since its began flag is still set.
    if (m_PrimaryFinger < 0 && !m_Fingers.empty()) m_PrimaryFinger = m_Fingers.front().id;

    state.touches.clear();
    for (Finger& finger : m_Fingers) {
        if (!state.multiTouchEnabled && finger.id != m_PrimaryFinger) {
            // No end is reported for a suppressed finger, so it can be dropped in the next frame.
            if (finger.released) finger.reportedEnd = true;
            continue;
        }
        Touch touch;
        touch.fingerId = finger.id;
        touch.position = finger.position;
        touch.deltaPosition = finger.position - finger.lastReported;
        // Tested before released, so a tap that is already over gives Began now and Ended in the
        // next frame.
        if (finger.began) {
            touch.phase = TouchPhase::Began;
            touch.deltaPosition = {0, 0};
            finger.began = false;
        } else if (finger.released) {
            touch.phase = finger.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
            finger.reportedEnd = true;
        } else {
            touch.phase = touch.deltaPosition == Vector2(0, 0) ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        // Moves between frames merge: an x going from 10 to 14 and back to 13 is reported as a
        // delta of 3.
        finger.lastReported = finger.position;
        state.touches.push_back(touch);
    }
}

}  // namespace engine
