#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/IDrawSource.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {
RenderSystem* g_Current = nullptr;
}  // namespace

RenderSystem::RenderSystem(Runtime& runtime) : m_Runtime(runtime) {
    assert(!g_Current && "one render system per runtime");
    g_Current = this;
    m_Runtime.SetFrameStep(FrameStage::Render, this);
    m_Cameras.reserve(8);
    m_Sources.reserve(4);
}

RenderSystem::~RenderSystem() {
    m_Runtime.SetFrameStep(FrameStage::Render, nullptr);
    g_Current = nullptr;
}

RenderSystem* RenderSystem::Current() { return g_Current; }

void RenderSystem::AddSource(IDrawSource* source) {
    if (std::find(m_Sources.begin(), m_Sources.end(), source) == m_Sources.end()) m_Sources.push_back(source);
}

void RenderSystem::RemoveSource(IDrawSource* source) { std::erase(m_Sources, source); }

bool RenderSystem::EmitSprite(DrawList& list, const SpriteRenderer& renderer, const Camera& camera, int cameraRank) {
    return EmitSprite(list, renderer, camera, camera.GetWorldToScreenMatrix(), cameraRank);
}

bool RenderSystem::EmitSprite(DrawList& list, const SpriteRenderer& renderer, const Camera& camera,
                              const Matrix4x4& toScreen, int cameraRank) {
    const Sprite* sprite = renderer.GetSprite();
    if (!sprite) return false;
    const GameObject& object = renderer.GetGameObject();
    if ((camera.GetCullingMask() & (1 << (object.GetLayer() & 31))) == 0) return false;
    Vector3 world[4];
    renderer.GetWorldCorners(world);
    DrawItem item;
    item.kind = DrawKind::Sprite;
    item.texture = sprite->GetTexture();
    item.uv = sprite->GetRect();
    float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f, depth = 0;
    for (int i = 0; i < 4; ++i) {
        const Vector4 s = toScreen * Vector4(world[i], 1);
        item.corners[static_cast<std::size_t>(i)] = {s.x, s.y};
        minX = std::min(minX, s.x);
        maxX = std::max(maxX, s.x);
        minY = std::min(minY, s.y);
        maxY = std::max(maxY, s.y);
        depth += s.z * 0.25f;
    }
    if (depth < camera.GetNearClipPlane() || depth > camera.GetFarClipPlane()) return false;
    if (maxX < 0 || maxY < 0 || minX > static_cast<float>(camera.GetPixelWidth()) ||
        minY > static_cast<float>(camera.GetPixelHeight())) {
        return false;
    }
    item.color = renderer.GetColor();
    item.material = renderer.GetMaterial();
    item.sourceId = object.GetInstanceID();
    item.cameraRank = cameraRank;
    item.layer = renderer.GetSortingLayerValue();
    item.order = renderer.GetSortingOrder();
    item.depth = depth;
    item.group = -1;  // its own group
    list.Add(item);
    return true;
}

void RenderSystem::RunFrameStep() {
    m_List.Clear();
    const ScreenState& screen = m_Runtime.GetScreen();
    m_List.SetScreenSize(screen.width, screen.height);

    m_Cameras.clear();
    for (Camera* camera : Camera::GetAllCameras()) {
        if (camera->IsActiveAndEnabled()) m_Cameras.push_back(camera);
    }
    // Insertion sort: stable, and it needs no buffer.
    for (std::size_t i = 1; i < m_Cameras.size(); ++i) {
        for (std::size_t j = i; j > 0 && m_Cameras[j]->GetDepth() < m_Cameras[j - 1]->GetDepth(); --j) {
            std::swap(m_Cameras[j], m_Cameras[j - 1]);
        }
    }
    m_List.SetClearColor(m_Cameras.empty() ? Color::Black() : m_Cameras.front()->GetBackgroundColor());

    for (std::size_t rank = 0; rank < m_Cameras.size(); ++rank) {
        const Camera& camera = *m_Cameras[rank];
        const Matrix4x4 toScreen = camera.GetWorldToScreenMatrix();
        for (const SpriteRenderer* renderer : SpriteRenderer::GetAllEnabled()) {
            EmitSprite(m_List, *renderer, camera, toScreen, static_cast<int>(rank));
        }
        for (IDrawSource* source : m_Sources) source->EmitDraws(m_List, &camera, static_cast<int>(rank));
    }
    for (IDrawSource* source : m_Sources) source->EmitDraws(m_List, nullptr, DrawList::kOverlayRank);
    m_List.Sort();
}

}  // namespace engine
