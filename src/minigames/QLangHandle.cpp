/*
 * Keeps IsLongHandle true from pointer press to pointer release.
 */
#include "minigames/QLangHandle.h"

namespace Qiro {

void QLangHandle::OnPointerDown(engine::PointerEventData&) { IsLongHandle = true; }

void QLangHandle::OnPointerUp(engine::PointerEventData&) { IsLongHandle = false; }

}  // namespace Qiro
