/*
 * Converts points between world space, viewport space (0 to 1 across the view) and screen pixels
 * for an orthographic camera, and keeps the list of enabled cameras. The point conversions chain
 * through viewport space, with m_OrthographicSize as half the visible height in world units and
 * the width following from the screen's aspect. GetWorldToScreenMatrix folds the world-to-screen
 * chain into one matrix, so a change to either form must be made in both.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"

namespace engine {
namespace {

std::uint64_t g_ScreenToWorldCount = 0;

// Enabled cameras; a camera leaves the list in OnDisable, so it empties with the runtime.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

// With several tagged cameras the one enabled earliest wins; nullptr when no enabled camera has
// the tag.
Camera* Camera::GetMain() {
    for (Camera* camera : EnabledCameras()) {
        if (camera->GetGameObject().CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

// This is the live list: enabling or disabling a camera while walking it invalidates iterators.
const std::vector<Camera*>& Camera::GetAllCameras() { return EnabledCameras(); }

void Camera::OnEnable() { EnabledCameras().push_back(this); }

void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

float Camera::GetAspect() const {
    const int height = GetPixelHeight();
    // A screen without height counts as square, which avoids a division by zero.
    return height > 0 ? static_cast<float>(GetPixelWidth()) / static_cast<float>(height) : 1.0f;
}

int Camera::GetPixelWidth() const { return Screen::GetWidth(); }
int Camera::GetPixelHeight() const { return Screen::GetHeight(); }

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    return {screen.x / static_cast<float>(GetPixelWidth()), screen.y / static_cast<float>(GetPixelHeight()), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return {viewport.x * static_cast<float>(GetPixelWidth()), viewport.y * static_cast<float>(GetPixelHeight()), viewport.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Transform& t = GetTransform();
    const float halfHeight = m_OrthographicSize;
    const float halfWidth = halfHeight * GetAspect();
    // Maps 0..1 to -1..1 about the view centre. With size 5 and aspect 2, viewport (0.75, 0.5)
    // becomes local (5, 0); z stays a distance along the camera's own axis.
    const Vector3 local{(viewport.x * 2 - 1) * halfWidth, (viewport.y * 2 - 1) * halfHeight, viewport.z};
    return t.GetPosition() + t.GetRotation() * local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform& t = GetTransform();
    const Vector3 local = glm::inverse(t.GetRotation()) * (world - t.GetPosition());
    const float halfHeight = m_OrthographicSize;
    const float halfWidth = halfHeight * GetAspect();
    return {(local.x / halfWidth + 1) * 0.5f, (local.y / halfHeight + 1) * 0.5f, local.z};
}

Matrix4x4 Camera::GetWorldToScreenMatrix() const {
    const Transform& t = GetTransform();
    const float halfHeight = m_OrthographicSize;
    const float halfWidth = halfHeight * GetAspect();
    const float width = static_cast<float>(GetPixelWidth());
    const float height = static_cast<float>(GetPixelHeight());
    // view = R^-1 (world - p); screen = ((view / half + 1) / 2) * pixels.
    Matrix4x4 toView = glm::mat4_cast(glm::inverse(t.GetRotation()));
    // glm::translate multiplies on the right, so a point is moved by -p first and rotated
    // afterwards.
    toView = glm::translate(toView, -t.GetPosition());
    Matrix4x4 toScreen(1);
    // For 1600 pixels and a half width of 10 the scale is 80 and the shift 800, so local x 5 lands
    // on pixel 1200.
    toScreen[0][0] = width * 0.5f / halfWidth;
    toScreen[1][1] = height * 0.5f / halfHeight;
    toScreen[3][0] = width * 0.5f;
    toScreen[3][1] = height * 0.5f;
    return toScreen * toView;
}

Rect Camera::GetWorldViewRect() const {
    const Vector3 a = ViewportToWorldPoint({0, 0, 0});
    const Vector3 b = ViewportToWorldPoint({1, 1, 0});
    const float minX = std::min(a.x, b.x), minY = std::min(a.y, b.y);
    // A camera turned half way round about z swaps the two corners; min and max keep the size from
    // going negative.
    return {minX, minY, std::max(a.x, b.x) - minX, std::max(a.y, b.y) - minY};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    // Counts calls over all cameras; direct calls to ViewportToWorldPoint are not included.
    ++g_ScreenToWorldCount;
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

std::uint64_t Camera::GetScreenToWorldCount() { return g_ScreenToWorldCount; }

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

}  // namespace engine
