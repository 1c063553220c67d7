#pragma once
#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Input.h"

namespace engine {

// Takes touches away from the game for a platform view drawn over it (a message box, a
// full-screen ad, a banner). A touch that begins where the view takes it is removed from
// the frame's input, and so is every later phase of that finger: the game never sees it.
// Touches that began earlier still reach the game, so that their release is not lost.
// The first taken press is followed until it ends; its release is reported with the point
// it began at, so that the view can tell a tap on one of its buttons.
// It reads touches only, not the mouse (the backends turn the mouse into touches).
class ModalTouches {
public:
    struct Release {
        Vector2 pressedAt{0, 0};
        Vector2 releasedAt{0, 0};
    };

    ModalTouches() { m_Taken.reserve(16); }

    // Nothing is taken or followed.
    bool IsIdle() const { return m_Taken.empty(); }

    // Filters the frame's touches; `takes(point)` says whether a touch beginning at that
    // screen point is taken. Returns the followed press if it was released (not cancelled)
    // in this frame. Allocates nothing in steady state.
    template <class Takes>
    std::optional<Release> Take(InputState& input, Takes takes) {
        std::optional<Release> release;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < input.touches.size(); ++i) {
            const Touch touch = input.touches[i];
            auto taken = std::find(m_Taken.begin(), m_Taken.end(), touch.fingerId);
            if (touch.phase == TouchPhase::Began && taken == m_Taken.end() && takes(touch.position)) {
                m_Taken.push_back(touch.fingerId);
                taken = m_Taken.end() - 1;
                if (m_PressFinger < 0) {
                    m_PressFinger = touch.fingerId;
                    m_PressPosition = touch.position;
                }
            }
            if (taken == m_Taken.end()) {
                input.touches[kept++] = touch;
                continue;
            }
            if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled) continue;
            if (touch.fingerId == m_PressFinger) {
                if (touch.phase == TouchPhase::Ended) release = Release{m_PressPosition, touch.position};
                m_PressFinger = -1;
            }
            m_Taken.erase(taken);
        }
        input.touches.resize(kept);
        return release;
    }

private:
    std::vector<int> m_Taken;  // fingers whose touches are taken
    int m_PressFinger = -1;
    Vector2 m_PressPosition{0, 0};
};

}  // namespace engine
