#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/events/BaseRaycaster.h"

namespace engine {

// One object under a pointer, as a raycaster reports it. The event system sorts the
// results of all raycasters so that the first one is the topmost object.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<BaseRaycaster> module;
    float distance = 0;  // from the event camera, along its view
    int index = 0;       // position in its raycaster's own results
    int depth = 0;       // draw depth inside a canvas; higher is on top
    int sortingLayer = 0;  // sorting layer value
    int sortingOrder = 0;
    Vector3 worldPosition{0, 0, 0};
    Vector3 worldNormal{0, 0, 0};
    Vector2 screenPosition{0, 0};
    int sequence = 0;  // set by the event system: gathering order, the last tie-break

    GameObject* GetGameObject() const { return gameObject.Get(); }
    bool IsValid() const { return module && gameObject; }
    void Clear() { *this = RaycastResult{}; }
};

}  // namespace engine
