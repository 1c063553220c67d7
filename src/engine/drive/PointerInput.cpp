/*
 * Forwards each pointer call to the headless backend under one finger number, so press, moves and
 * release form a single touch.
 */
#include "engine/drive/PointerInput.h"

#include "engine/backends/headless/HeadlessBackend.h"

namespace engine::drive {

void HeadlessPointer::Press(Vector2 screen) { m_Backend.TouchDown(m_Finger, screen); }
void HeadlessPointer::Move(Vector2 screen) { m_Backend.TouchMove(m_Finger, screen); }
void HeadlessPointer::Release(Vector2 screen) { m_Backend.TouchUp(m_Finger, screen); }

}  // namespace engine::drive
