/*
 * Tracks which canvases are enabled, answers questions about a canvas's place in the tree, and
 * fits a root canvas to the screen before its layout pass. Root, camera and sorting are found by
 * walking up the parents on each call, so moving an object in the tree needs no refresh here.
 * UpdateLayout drives the rest: the scaler sets the scale factor, the rect is sized from it, and
 * only then is the layout version compared.
 */
#include "engine/widgets/Canvas.h"

#include <algorithm>

#include "engine/core/FastCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/SortingLayer.h"
#include "engine/widgets/CanvasScaler.h"
#include "engine/widgets/LayoutRebuilder.h"
#include "engine/widgets/RectTransform.h"

namespace engine {
namespace {

std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

}  // namespace

const std::vector<Canvas*>& Canvas::GetAllEnabled() { return EnabledCanvases(); }

void Canvas::Awake() {
    if (!FastCast<RectTransform*>(&GetTransform())) GetGameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() { EnabledCanvases().push_back(this); }

void Canvas::OnDisable() { std::erase(EnabledCanvases(), this); }

void Canvas::SetSortingLayerName(std::string name) {
    // The name is resolved first because the move on the next line empties it.
    m_SortingLayerValue = SortingLayer::Resolve(name, Str("Canvas on '", GetGameObject().GetName(), "'"));
    m_SortingLayerName = std::move(name);
}

// The cast is unchecked and relies on Awake having put a RectTransform on the object.
RectTransform& Canvas::GetRectTransform() const { return static_cast<RectTransform&>(GetTransform()); }

Canvas* Canvas::FindFor(const GameObject& object) { return object.GetComponentInParent<Canvas>(); }

bool Canvas::IsRootCanvas() const {
    const GameObject* parent = GetGameObject().GetParentObject();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

// Walks to the top instead of stopping at the first match, so the highest active and enabled
// canvas wins. With none above, it is this one.
Canvas* Canvas::GetRootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (GameObject* go = GetGameObject().GetParentObject(); go; go = go->GetParentObject()) {
        if (auto* canvas = go->GetComponent<Canvas>(); canvas && canvas->IsActiveAndEnabled()) root = canvas;
    }
    return root;
}

// Mode and camera come from the root, so a nested canvas's own settings have no effect here. An
// assigned but disabled camera gives nullptr, even in world space.
Camera* Canvas::GetEventCamera() const {
    const Canvas& root = *GetRootCanvas();
    if (root.m_RenderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    Camera* camera = root.m_WorldCamera.Get();
    if (root.m_RenderMode == RenderMode::WorldSpace && !camera) return Camera::GetMain();
    return camera && camera->IsActiveAndEnabled() ? camera : nullptr;
}

const Canvas& Canvas::GetSortingCanvas() const {
    for (const GameObject* go = &GetGameObject(); go; go = go->GetParentObject()) {
        const auto* canvas = go->GetComponent<Canvas>();
        if (!canvas || !canvas->IsEnabled()) continue;
        if (canvas->m_OverrideSorting || canvas->IsRootCanvas()) return *canvas;
    }
    return *this;
}

void Canvas::UpdateLayout() {
    if (!IsRootCanvas()) return;
    // Fitting can itself change the layout version through the scale factor, so it has to precede
    // the read below.
    if (m_RenderMode != RenderMode::WorldSpace) FitToScreen();
    // With nothing changed the pass would set nothing.
    const std::uint64_t before = LayoutVersion::Current();
    if (before == m_LaidOutAt) return;
    LayoutRebuilder::Rebuild(*this);
    // A pass that moved something runs again the next time, as it has to until it settles.
    if (LayoutVersion::Current() == before) m_LaidOutAt = before;
}

void Canvas::FitToScreen() {
    if (auto* scaler = GetGameObject().GetComponent<CanvasScaler>(); scaler && scaler->IsActiveAndEnabled()) scaler->Apply(*this);
    auto* rect = FastCast<RectTransform*>(&GetTransform());
    if (!rect) return;
    const float width = static_cast<float>(Screen::GetWidth());
    const float height = static_cast<float>(Screen::GetHeight());
    // A 1920x1080 screen at scale factor 2 gives a canvas of 960x540 units.
    const Vector2 size{width / m_ScaleFactor, height / m_ScaleFactor};
    // Each setter re-places the whole tree; only changes are applied.
    if (rect->GetAnchorMin() != Vector2(0, 0)) rect->SetAnchorMin({0, 0});
    if (rect->GetAnchorMax() != Vector2(0, 0)) rect->SetAnchorMax({0, 0});
    if (rect->GetPivot() != Vector2(0.5f, 0.5f)) rect->SetPivot({0.5f, 0.5f});
    if (rect->GetSizeDelta() != size) rect->SetSizeDelta(size);
    if (const Camera* camera = GetEventCamera()) {
        // Screen pixels map to world units through the camera's orthographic size.
        const Transform& view = camera->GetTransform();
        // The orthographic size is half the view's height: size 5 on 1000 pixels gives 0.01 world
        // units per pixel.
        const float worldPerPixel = 2 * camera->GetOrthographicSize() / height;
        const float scale = m_ScaleFactor * worldPerPixel;
        rect->SetPosition(view.GetPosition() + view.GetRotation() * Vector3(0, 0, m_PlaneDistance));
        rect->SetRotation(view.GetRotation());
        rect->SetLocalScale({scale, scale, scale});
    } else {
        // Overlay: world units are screen pixels.
        rect->SetPosition({width * 0.5f, height * 0.5f, 0});
        // Identity, w first; it clears any rotation left from following a camera.
        rect->SetRotation({1, 0, 0, 0});
        rect->SetLocalScale({m_ScaleFactor, m_ScaleFactor, m_ScaleFactor});
    }
}

}  // namespace engine
