/*
 * Copies the sprite's material once in Awake and writes the level clock into that copy whenever
 * RunFunc is called.
 */
#include "minigames/SetShaderTime.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

namespace Qiro {

void SetShaderTime::Awake() {
    engine::SpriteRenderer* renderer = GetGameObject().GetComponent<engine::SpriteRenderer>();
    if (!renderer) return;
    mMaterial = std::make_shared<engine::Material>(*renderer->GetMaterial());
    renderer->SetMaterial(mMaterial);
}

// Without a SpriteRenderer mMaterial stays null and the message does nothing.
void SetShaderTime::RunFunc() {
    if (mMaterial) mMaterial->SetFloat(kTimeProperty, static_cast<float>(engine::Time::GetTimeSinceLevelLoad()));
}

}  // namespace Qiro
