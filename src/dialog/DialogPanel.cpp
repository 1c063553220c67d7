/*
 * Finds a line's portrait by one of two routes, chosen by headAtlas: a picture loaded from the
 * portrait folder, or a sprite of an atlas that is already loaded.
 */
#include "dialog/DialogPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "framework/ResoucesManager.h"

namespace Qiro {

engine::Sprite* DialogPanel::FindHead(std::string_view headUrl) const {
    if (headUrl.empty()) return nullptr;
    if (headAtlas.empty()) return ResoucesManager::Instance().LoadSprite<engine::Sprite>(engine::Str(kHeadFolder, headUrl));
    const engine::SpriteAtlas* atlas = engine::SpriteAtlas::FindLoaded(headAtlas);
    // A missing atlas and a missing sprite both end as nullptr; the warning below tells them apart
    // by its "(it is not loaded)" part.
    engine::Sprite* head = atlas ? atlas->GetSprite(headUrl) : nullptr;
    if (!head) {
        engine::Log::Warning(engine::Str("DialogPanel '", GetGameObject().GetName(), "': no portrait '", headUrl, "' in the atlas '",
                                         headAtlas, atlas ? "'" : "' (it is not loaded)", "; the line shows without one"));
    }
    return head;
}

}  // namespace Qiro
