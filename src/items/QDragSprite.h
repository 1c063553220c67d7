#pragma once
#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "input/DragDataInfo.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace Qiro {

class QDragEntry;

// Starts the drag of a room object by a sprite that stands for it: a copy of
// "Prefabs/sprite_drag" showing `sprite`, raised over the room and put under the pointer,
// whose QDragEntry carries `itemId` and shows the object again should the drag end
// nowhere. The object is hidden while the drag runs. The loose room items, the Hanoi discs
// and the jigsaw pieces are all dragged this way.
class QDragSprite {
public:
    static constexpr const char* kSpritePath = "Prefabs/sprite_drag";
    // Added to the sprite's sorting order, so that it draws over the room.
    static constexpr int kSortingRaise = 100;

    // The drag record handed to the DragManager (its Data is `source`, its otherData
    // `otherData`), or nullptr when the template is missing or lacks its parts (reported
    // in `who`'s name).
    static std::shared_ptr<Nimbo::DragDataInfo> Start(engine::GameObject& source, int itemId, engine::Sprite* sprite,
                                                      engine::Vector2 pointer, std::string_view who,
                                                      Nimbo::DragValue otherData = {});
};

}  // namespace Qiro
