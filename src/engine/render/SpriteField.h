#pragma once
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/serial/FieldTraits.h"

namespace engine {

// A sprite field in content: the path of a picture ("Pictures/Door"), or a sprite of an
// atlas ({"atlas": "SpriteAtlas/ItemAtlas", "sprite": "key"}), or null.
// NOTE: every file that registers a Ref<Sprite> field includes this header, so that the
// general reference reader is never chosen for sprites.
template <>
struct FieldTraits<Ref<Sprite>> {
    static bool Read(Ref<Sprite>& out, const Json& j, ReadContext& ctx);
    static Json Write(const Ref<Sprite>& ref, const WriteContext& ctx);
};

}  // namespace engine
