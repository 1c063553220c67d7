#pragma once
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

namespace engine {

class Camera;
struct ScreenRay;
class Canvas;
class Graphic;
class RectTransform;

// One corner of a graphic's quad, in the graphic's local space (canvas units).
struct UIVertex {
    Vector3 position{0, 0, 0};
    Color color = Color::White();
    Vector2 uv{0, 0};  // 0..1 across the graphic's picture
};

// Changes a graphic's vertices before it is drawn (mirroring, for example). Components
// on the graphic's object implementing it are called in component order.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(std::vector<UIVertex>& vertices) = 0;
};

// Hands back the material a graphic is drawn with, given its own material (to switch
// keywords on a private copy, for example).
class IMaterialModifier {
public:
    virtual ~IMaterialModifier() = default;
    virtual std::shared_ptr<Material> GetModifiedMaterial(const std::shared_ptr<Material>& baseMaterial) = 0;
};

// A further test of whether a point on the screen hits a graphic (a shaped button).
// Graphics and their ancestors up to the canvas may carry one; all must agree.
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) = 0;
};

// Base of everything a canvas draws: a colour, a material, whether pointer raycasts may
// hit it, and the quads it fills in its RectTransform (one, unless a graphic cuts its
// picture into several). Derived graphics fill in their picture or text. The vertices
// are rebuilt each time the graphic is drawn, so marking them dirty is only needed by
// callers that cache; it is kept for modifiers to call.
class Graphic : public Component {
public:
    Graphic();

    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    bool GetRaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool target) { m_RaycastTarget = target; }
    // The shared default UI material until one is set; never null.
    const std::shared_ptr<Material>& GetMaterial() const { return m_Material; }
    void SetMaterial(std::shared_ptr<Material> material);
    std::string GetShaderName() const { return m_Material->GetShaderName(); }
    void SetShaderName(std::string shader) { SetMaterial(Material::Create(std::move(shader))); }
    // The material after the object's material modifiers.
    std::shared_ptr<Material> GetMaterialForRendering();
    // A colour multiplied into the graphic's own, set by selectable controls for their
    // pressed or disabled look; the graphic's colour stays as set.
    Color GetTintColor() const { return m_TintColor; }
    void SetTintColor(Color tint) { m_TintColor = tint; }

    RectTransform* GetRectTransform() const;
    Canvas* GetCanvas() const;
    // Draw depth within its canvas in the last drawn frame or raycast; -1 when not drawn.
    int GetDepth() const { return m_Depth; }
    void SetDepth(int depth) { m_Depth = depth; }

    // Whether the screen point hits this graphic: inside its rect and accepted by every
    // raycast filter from its object up to its canvas.
    bool Raycast(Vector2 screenPoint, const Camera* eventCamera);
    // The same for a point already made into a world ray, which a raycaster shares
    // between all the graphics it tests against one pointer.
    virtual bool Raycast(const ScreenRay& ray);
    // The quads' vertices in local space (four per quad: bottom left, bottom right, top
    // right, top left), after the mesh modifiers.
    const std::vector<UIVertex>& BuildVertices();
    void SetVerticesDirty() { m_VerticesDirty = true; }
    void SetMaterialDirty() { m_MaterialDirty = true; }

    // Adds this graphic's draw items, one per quad; `toScreen` maps world to screen
    // pixels, `toWorld` is the object's local-to-world matrix (its drawer walks the tree
    // and has it), and pixelsPerUnit is screen pixels per world unit of scale (for text sizes).
    virtual void EmitDraw(DrawList& list, const Matrix4x4& toScreen, const Matrix4x4& toWorld, float pixelsPerUnit,
                          const DrawItem& sortKeys);

    static const std::shared_ptr<Material>& DefaultMaterial();

protected:
    // Fills in the picture (its rect in texture pixels as the item's uv) or the text; the
    // base draws plain coloured quads.
    virtual void FillDrawItem(DrawItem& item);
    // Appends the quads to draw in local space; uvs are 0..1 across the picture. The
    // base fills the drawing rect with the uv rect.
    virtual void PopulateMesh(std::vector<UIVertex>& vertices) const;
    static void AddQuad(std::vector<UIVertex>& vertices, Rect position, Rect uv, Color color);
    virtual DrawKind GetDrawKind() const { return DrawKind::Image; }
    // The uv rect in 0..1 of the picture for the corners.
    virtual Rect GetUVRect() const { return {0, 0, 1, 1}; }
    // The local rect the quad covers; the RectTransform's rect unless a graphic fits
    // its picture inside it.
    virtual Rect GetDrawingRect() const;

private:
    bool HasMaterialModifier() const;

    std::shared_ptr<Material> m_Material;
    std::shared_ptr<Material> m_RenderMaterial;
    std::vector<UIVertex> m_Vertices;
    Color m_Color = Color::White();
    Color m_TintColor = Color::White();
    int m_Depth = -1;
    bool m_RaycastTarget = true;
    bool m_VerticesDirty = true;
    bool m_MaterialDirty = true;
};

}  // namespace engine
