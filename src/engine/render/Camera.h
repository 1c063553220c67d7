#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// An orthographic camera looking along +z from its transform's position. The visible
// area is 2 × orthographic size high and aspect × that wide; the aspect follows the
// screen. Screen points are in pixels with the origin at the bottom left.
class Camera : public Component {
public:
    // The first enabled camera tagged "MainCamera", or nullptr.
    static Camera* GetMain();
    // Enabled cameras, in the order they were enabled.
    static const std::vector<Camera*>& GetAllCameras();

    bool IsOrthographic() const { return m_Orthographic; }
    void SetOrthographic(bool orthographic) { m_Orthographic = orthographic; }
    float GetOrthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float size) { m_OrthographicSize = size; }
    float GetNearClipPlane() const { return m_NearClipPlane; }
    void SetNearClipPlane(float distance) { m_NearClipPlane = distance; }
    float GetFarClipPlane() const { return m_FarClipPlane; }
    void SetFarClipPlane(float distance) { m_FarClipPlane = distance; }
    // Cameras draw in ascending depth; a larger depth draws on top.
    float GetDepth() const { return m_Depth; }
    void SetDepth(float depth) { m_Depth = depth; }
    Color GetBackgroundColor() const { return m_BackgroundColor; }
    void SetBackgroundColor(Color color) { m_BackgroundColor = color; }
    // Bit mask of the object layers the camera draws and raycasts see.
    int GetCullingMask() const { return m_CullingMask; }
    void SetCullingMask(int mask) { m_CullingMask = mask; }

    float GetAspect() const;
    int GetPixelWidth() const;
    int GetPixelHeight() const;

    // Screen pixels (x, y) and a distance z in front of the camera, to world space.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // How many screen points all cameras have converted to world space since start-up:
    // pointer raycasts convert one per event and camera, not one per graphic.
    static std::uint64_t GetScreenToWorldCount();
    // World space to screen pixels; z is the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    // World space to (screen x, screen y, distance in front of the camera) in one matrix,
    // the same mapping as WorldToScreenPoint, for renderers that convert many points.
    Matrix4x4 GetWorldToScreenMatrix() const;
    // The world rectangle the camera shows (at any distance: the camera is orthographic).
    Rect GetWorldViewRect() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_Orthographic = true;
    float m_OrthographicSize = 5;
    float m_NearClipPlane = 0.3f;
    float m_FarClipPlane = 1000;
    float m_Depth = 0;
    Color m_BackgroundColor{0.19f, 0.30f, 0.47f, 1};
    int m_CullingMask = -1;
};

}  // namespace engine
