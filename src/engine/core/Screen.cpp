/*
 * Reads the current Runtime's screen state, which Frame refreshes from the backend, so a Runtime
 * must exist before any call.
 */
#include "engine/core/Screen.h"

#include "engine/core/Runtime.h"

namespace engine {

int Screen::GetWidth() { return Runtime::Current().GetScreen().width; }
int Screen::GetHeight() { return Runtime::Current().GetScreen().height; }
Rect Screen::GetSafeArea() { return Runtime::Current().GetScreen().safeArea; }
float Screen::GetDpi() { return Runtime::Current().GetScreen().dpi; }

}  // namespace engine
