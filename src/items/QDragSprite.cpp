/*
 * Turns a room object into a dragged sprite in one call: the template copy is checked, dressed and
 * placed under the pointer before the drag record is built and handed to the DragManager. The
 * source is hidden last, so a failure on the way returns nullptr with the object still visible and
 * no drag begun.
 */
#include "items/QDragSprite.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/serial/Instantiate.h"
#include "framework/NBDirector.h"
#include "input/DragManager.h"
#include "items/QDragEntry.h"

namespace Qiro {

std::shared_ptr<Nimbo::DragDataInfo> QDragSprite::Start(engine::GameObject& source, int itemId, engine::Sprite* sprite,
                                                        engine::Vector2 pointer, std::string_view who,
                                                        Nimbo::DragValue otherData) {
    engine::GameObject* copy = engine::InstantiateTemplate(kSpritePath);
    if (!copy) return nullptr;
    auto* entry = copy->GetComponent<QDragEntry>();
    auto* renderer = copy->GetComponent<engine::SpriteRenderer>();
    if (!entry || !renderer) {
        engine::Log::Error(engine::Str(who, " on '", source.GetName(), "': the template '", kSpritePath,
                                       "' needs a SpriteRenderer and a QDragEntry on its root; nothing is dragged"));
        // The copy is already in the scene here; without this it would stay behind as a stray
        // object.
        engine::Object::Destroy(copy);
        return nullptr;
    }
    renderer->SetSprite(sprite);
    // Added to the template's own order: a template at 5 draws at 105.
    renderer->SetSortingOrder(renderer->GetSortingOrder() + kSortingRaise);
    entry->ItemID = itemId;
    entry->SetSource(source);
    const Nimbo::NBDirector* director = Nimbo::NBDirector::SP();
    entry->MovePosition(director ? director->MainCamera() : nullptr, {pointer.x, pointer.y, 0});
    auto info = std::make_shared<Nimbo::DragDataInfo>();
    info->DragEntry = engine::Ref<Nimbo::DragEntryComponent>(entry);
    info->Data = Nimbo::DragValue(&source);
    info->otherData = std::move(otherData);
    Nimbo::DragManager::SP().StartDrag(info);
    source.SetActive(false);
    return info;
}

}  // namespace Qiro
