#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite in the world at its object's transform, tinted by a colour, on a
// sorting layer with an order in that layer. The plain setters are what tweens and
// animation curves drive.
class SpriteRenderer : public Component {
public:
    SpriteRenderer();

    // Enabled renderers on active objects, in the order they were enabled.
    static const std::vector<SpriteRenderer*>& GetAllEnabled();

    Sprite* GetSprite() const { return m_Sprite.Get(); }
    void SetSprite(Sprite* sprite) { m_Sprite = sprite; }
    Ref<Sprite> GetSpriteRef() const { return m_Sprite; }
    void SetSpriteRef(Ref<Sprite> sprite) { m_Sprite = sprite; }
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    bool GetFlipX() const { return m_FlipX; }
    void SetFlipX(bool flip) { m_FlipX = flip; }
    bool GetFlipY() const { return m_FlipY; }
    void SetFlipY(bool flip) { m_FlipY = flip; }

    const std::string& GetSortingLayerName() const { return m_SortingLayerName; }
    // An unknown layer is a diagnostic; the renderer then draws on "Default".
    void SetSortingLayerName(std::string name);
    int GetSortingLayerValue() const { return m_SortingLayerValue; }
    int GetSortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    // The shared default material until one is set; never null.
    Material* GetMaterial() const { return m_Material.get(); }
    const std::shared_ptr<Material>& GetSharedMaterial() const { return m_Material; }
    void SetMaterial(std::shared_ptr<Material> material);
    // Content writes a shader name; the renderer gets a new material made from it.
    std::string GetShaderName() const { return m_Material->GetShaderName(); }
    void SetShaderName(std::string shader) { SetMaterial(Material::Create(std::move(shader))); }

    // Corners of the drawn quad in world space: bottom left, bottom right, top right,
    // top left. False when there is no sprite.
    bool GetWorldCorners(Vector3 (&out)[4]) const;
    // Axis-aligned world bounds of the drawn quad; empty at the object's position when
    // there is no sprite.
    Rect GetBounds() const;

    void OnEnable() override;
    void OnDisable() override;

    static const std::shared_ptr<Material>& DefaultMaterial();

private:
    Ref<Sprite> m_Sprite;
    Color m_Color = Color::White();
    std::string m_SortingLayerName = "Default";
    std::shared_ptr<Material> m_Material;
    int m_SortingLayerValue = 0;
    int m_SortingOrder = 0;
    bool m_FlipX = false;
    bool m_FlipY = false;
};

}  // namespace engine
