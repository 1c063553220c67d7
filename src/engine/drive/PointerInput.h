#pragma once
#include "engine/core/Math.h"

namespace engine {
class HeadlessBackend;
}

namespace engine::drive {

// Where a driver's finger goes: into a backend's input, so that the game receives it
// through its normal input path in the next frame. Points are screen pixels, origin bottom
// left.
class IPointerInput {
public:
    virtual ~IPointerInput() = default;
    virtual void Press(Vector2 screen) = 0;
    virtual void Move(Vector2 screen) = 0;
    virtual void Release(Vector2 screen) = 0;
};

// One finger of the headless backend's touch screen.
class HeadlessPointer final : public IPointerInput {
public:
    explicit HeadlessPointer(HeadlessBackend& backend, int finger = 0) : m_Backend(backend), m_Finger(finger) {}
    void Press(Vector2 screen) override;
    void Move(Vector2 screen) override;
    void Release(Vector2 screen) override;

private:
    HeadlessBackend& m_Backend;
    int m_Finger;
};

}  // namespace engine::drive
