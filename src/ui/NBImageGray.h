#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Graphic.h"

namespace engine {
class Image;
class Material;
}  // namespace engine

namespace Nimbo {

void RegisterUITypes();

// Draws its object's UI image in grey while IsGray is set: the image gets its own
// NBUIMaterial, and the material step of drawing switches the grey keyword on the
// material the image is drawn with.
class NBImageGray : public engine::Component, public engine::IMaterialModifier {
public:
    bool IsGray() const { return m_IsGray; }
    // A new value switches the keyword; the same value changes nothing.
    void SetIsGray(bool gray);

    void Awake() override;
    std::shared_ptr<engine::Material> GetModifiedMaterial(const std::shared_ptr<engine::Material>& baseMaterial) override;

private:
    friend void RegisterUITypes();

    bool m_IsGray = false;
    engine::Ref<engine::Image> m_image;
    std::shared_ptr<engine::Material> m_Material;
};

}  // namespace Nimbo
