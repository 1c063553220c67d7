#pragma once
#include "actions/QAnim_Base.h"
#include "engine/render/SpriteRenderer.h"

namespace Qiro {

// Fades a sprite renderer: sets its colour's alpha to `from` (red, green and blue stay)
// and builds an alpha tween to `to` over `seconds`. The tween always starts from `from`,
// also when it is replayed or starts later than it was built.
class QAnim_Fading final : public QAnim_Base {
public:
    QAnim_Fading(engine::SpriteRenderer& sprite, float from, float to, float seconds);

    engine::SpriteRenderer* GetSpriteRenderer() const { return mSP.Get(); }

private:
    engine::Ref<engine::SpriteRenderer> mSP;
};

}  // namespace Qiro
