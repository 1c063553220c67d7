/*
 * Picks the one screen point that stands for an object. A rect under a canvas goes through that
 * canvas's event camera; anything else, including a rect with no canvas, goes through the main
 * camera. Whether the point is visible or covered is not examined here.
 */
#include "engine/drive/ScreenPoint.h"

#include "engine/core/FastCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/drive/TargetLookup.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"

namespace engine::drive {

Result<Vector2> ScreenPointOf(const GameObject& object) {
    if (auto* rect = FastCast<RectTransform*>(&object.GetTransform())) {
        if (Canvas* canvas = Canvas::FindFor(object)) {
            // Before the first frame the canvas has not been fitted to the screen yet.
            if (Canvas* root = canvas->GetRootCanvas()) root->UpdateLayout();
            const Rect local = rect->GetRect();
            // The rect's centre can differ from the transform's own position, so it is converted
            // from local space.
            const Vector3 world = rect->TransformPoint({local.center(), 0});
            return RectTransform::WorldToScreenPoint(canvas->GetEventCamera(), world);
        }
    }
    Vector3 world = object.GetTransform().GetPosition();
    if (const auto* collider = object.GetComponent<Collider2D>()) {
        // The bounds give only x and y; the depth stays that of the object's position, which a
        // perspective camera needs.
        world = {collider->GetBounds().center(), world.z};
    } else if (const auto* sprite = object.GetComponent<SpriteRenderer>(); sprite && sprite->GetSprite()) {
        world = {sprite->GetBounds().center(), world.z};
    }
    const Camera* camera = Camera::GetMain();
    if (!camera) return Outcome::Failure(Str("no main camera shows ", PathOf(object), " on the screen"));
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return Vector2{screen.x, screen.y};
}

}  // namespace engine::drive
