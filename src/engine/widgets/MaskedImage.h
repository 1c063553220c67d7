#pragma once
#include "engine/core/Ref.h"
#include "engine/widgets/Image.h"

namespace engine {

class RectTransform;

// An image with a rectangular hole: it draws everywhere in its rect except over its
// hole (another UI rect, such as the target a guide points at), and pointer raycasts
// pass through the hole only, so a tap inside it reaches what lies below while every
// other tap lands on the image. The hole is taken axis-aligned in the image's plane (a
// rotated hole cuts its bounding box). Without a hole, or with an inactive or destroyed
// one, it is a plain image.
class MaskedImage : public Image, public ICanvasRaycastFilter {
public:
    RectTransform* GetHole() const { return m_Hole.Get(); }
    void SetHole(RectTransform* hole) { m_Hole = hole; }

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) override;

protected:
    void PopulateMesh(std::vector<UIVertex>& vertices) const override;

private:
    // Scene references are read straight into their fields.
    friend void RegisterWidgetTypes();
    // The hole when it is there to cut: set, active, not being destroyed.
    const RectTransform* GetActiveHole() const;
    // The hole in this object's local space; false when there is none to cut.
    bool GetLocalHole(Rect& hole) const;

    Ref<RectTransform> m_Hole;
};

}  // namespace engine
