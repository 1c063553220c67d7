/*
 * Keeps a controller on LayoutRebuilder's list from enable to disable, so a subclass overriding
 * either hook must still call the base version.
 */
#include "engine/widgets/LayoutController.h"

#include "engine/core/FastCast.h"
#include "engine/widgets/LayoutRebuilder.h"
#include "engine/widgets/RectTransform.h"

namespace engine {

RectTransform* LayoutController::GetRectTransform() const { return FastCast<RectTransform*>(&GetTransform()); }

void LayoutController::OnEnable() { LayoutRebuilder::Register(this); }

void LayoutController::OnDisable() { LayoutRebuilder::Unregister(this); }

}  // namespace engine
