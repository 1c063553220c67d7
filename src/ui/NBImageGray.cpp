/*
 * Gives the object's image its own material and keeps the grey keyword on the material it last
 * received in step with m_IsGray.
 */
#include "ui/NBImageGray.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/widgets/Image.h"
#include "ui/NBUIMaterial.h"

namespace Nimbo {

void NBImageGray::Awake() {
    if (m_image) return;
    auto* image = GetGameObject().GetComponent<engine::Image>();
    if (!image) return;
    m_image = image;
    m_Material = NBUIMaterial::Create();
    image->SetMaterial(m_Material);
    NBUIMaterial::SetGray(*m_Material, m_IsGray);
}

void NBImageGray::SetIsGray(bool gray) {
    if (gray == m_IsGray) return;
    m_IsGray = gray;
    // Without a material the flag is only stored; Awake or GetModifiedMaterial applies it later.
    if (m_Material) NBUIMaterial::SetGray(*m_Material, gray);
}

std::shared_ptr<engine::Material> NBImageGray::GetModifiedMaterial(const std::shared_ptr<engine::Material>& baseMaterial) {
    // The base material is switched in place, not copied.
    m_Material = baseMaterial;
    if (m_Material) NBUIMaterial::SetGray(*m_Material, m_IsGray);
    return m_Material;
}

}  // namespace Nimbo
