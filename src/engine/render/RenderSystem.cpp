/*
 * Builds the frame's draw list each time the runtime reaches its Render stage. RunFrameStep
 * empties the list, orders the enabled cameras by depth, and for each camera emits sprites, world
 * texts, registered draw sources and image effects, before an overlay pass and one sort. World
 * objects share one path that projects four corners, culls them and fills the sort keys.
 * Immediate-mode quads and texts go into the same list at overlay rank, using pointer state
 * refreshed at the start of the step.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cassert>

#include "engine/core/FastCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/IDrawSource.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace engine {
namespace {
RenderSystem* g_CurrentRenderSystem = nullptr;
}  // namespace

RenderSystem::RenderSystem(Runtime& runtime) : m_Runtime(runtime) {
    assert(!g_CurrentRenderSystem && "one render system per runtime");
    g_CurrentRenderSystem = this;
    m_Runtime.SetFrameStep(FrameStage::Render, this);
    m_Cameras.reserve(8);
    m_Sources.reserve(4);
}

RenderSystem::~RenderSystem() {
    m_Runtime.SetFrameStep(FrameStage::Render, nullptr);
    g_CurrentRenderSystem = nullptr;
}

RenderSystem* RenderSystem::Current() { return g_CurrentRenderSystem; }

// Adding a source twice has no effect; a second entry would emit its items twice per pass. Sources
// must not be added or removed from inside EmitDraws, because RunFrameStep is then iterating over
// m_Sources.
void RenderSystem::AddSource(IDrawSource* source) {
    if (std::find(m_Sources.begin(), m_Sources.end(), source) == m_Sources.end()) m_Sources.push_back(source);
}

void RenderSystem::RemoveSource(IDrawSource* source) { std::erase(m_Sources, source); }

// For a single sprite: this works out the camera's matrix on each call, while RunFrameStep
// computes it once per camera and passes it in.
bool RenderSystem::EmitSprite(DrawList& list, const SpriteRenderer& renderer, const Camera& camera, int cameraRank) {
    return EmitSprite(list, renderer, camera, camera.GetWorldToScreenMatrix(), cameraRank);
}

// On false the item may already hold corners but no sort keys, so callers drop it instead of
// adding it.
bool RenderSystem::PlaceInWorld(const Vector3 (&world)[4], const GameObject& object, int layer, int order, const Camera& camera,
                                const Matrix4x4& toScreen, int cameraRank, DrawItem& item) {
    // Layer 5 tests the mask bit of value 32. The & 31 keeps the shift within the int's width, and
    // a mask of -1 lets every layer through.
    if ((camera.GetCullingMask() & (1 << (object.GetLayer() & 31))) == 0) return false;
    float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f, depth = 0;
    for (int i = 0; i < 4; ++i) {
        const Vector4 s = toScreen * Vector4(world[i], 1);
        item.corners[static_cast<std::size_t>(i)] = {s.x, s.y};
        minX = std::min(minX, s.x);
        maxX = std::max(maxX, s.x);
        minY = std::min(minY, s.y);
        maxY = std::max(maxY, s.y);
        // The mean of the four corner distances: a tilted quad with corners at 2, 2, 4 and 4 sorts
        // at 3. The near and far test uses this mean too, so a quad crossing a plane is drawn
        // whole or not at all.
        depth += s.z * 0.25f;
    }
    if (depth < camera.GetNearClipPlane() || depth > camera.GetFarClipPlane()) return false;
    // Tests the bounding box, not the quad itself, so a rotated quad may be kept though only its
    // box reaches the screen.
    if (maxX < 0 || maxY < 0 || minX > static_cast<float>(camera.GetPixelWidth()) ||
        minY > static_cast<float>(camera.GetPixelHeight())) {
        return false;
    }
    item.depth = depth;
    item.sourceId = object.GetInstanceID();
    item.cameraRank = cameraRank;
    item.layer = layer;
    item.order = order;
    item.group = -1;  // its own group
    return true;
}

bool RenderSystem::EmitSprite(DrawList& list, const SpriteRenderer& renderer, const Camera& camera,
                              const Matrix4x4& toScreen, int cameraRank) {
    const Sprite* sprite = renderer.GetSprite();
    if (!sprite) return false;
    Vector3 world[4];
    renderer.GetWorldCorners(world);
    DrawItem item;
    if (!PlaceInWorld(world, renderer.GetGameObject(), renderer.GetSortingLayerValue(), renderer.GetSortingOrder(), camera,
                      toScreen, cameraRank, item)) {
        return false;
    }
    item.kind = DrawKind::Sprite;
    item.texture = sprite->GetTexture();
    item.uv = sprite->GetRect();
    item.color = renderer.GetColor();
    item.material = renderer.GetMaterial();
    list.Add(item);
    return true;
}

bool RenderSystem::EmitText(DrawList& list, TextMesh& mesh, const Camera& camera, const Matrix4x4& toScreen, int cameraRank) {
    if (mesh.GetRuns().empty()) return false;
    const TextLayout& layout = mesh.GetLayout();
    // The box height divides the font scale below, so it must be above zero.
    if (layout.GetBox().y <= 0) return false;
    Vector3 world[4];
    mesh.GetWorldCorners(world);
    DrawItem item;
    if (!PlaceInWorld(world, mesh.GetGameObject(), mesh.GetSortingLayerValue(), mesh.GetSortingOrder(), camera, toScreen,
                      cameraRank, item)) {
        return false;
    }
    item.kind = DrawKind::Text;
    item.runs = &mesh.GetRuns();
    item.layout = &layout;
    // Pixels per layout unit: the box's height on the screen over its height in the layout.
    item.fontScale = glm::length(item.corners[3] - item.corners[0]) / layout.GetBox().y;
    // The scale comes from the length of the left edge, so rotation doesn't change it. A box 20
    // units high that covers 60 pixels gives a scale of 3, and font size 10 becomes 30 pixels.
    item.fontSize = mesh.GetFontSize() * item.fontScale;
    item.lineSpacing = mesh.GetLineSpacing();
    item.color = mesh.GetColor();
    list.Add(item);
    return true;
}

void RenderSystem::UpdateGuiPointer() {
    const InputState& input = m_Runtime.GetInput();
    const float height = static_cast<float>(m_Runtime.GetScreen().height);
    auto toGui = [height](Vector2 p) { return Vector2{p.x, height - p.y}; };
    m_Gui.releasedThisFrame = false;
    // While there is a touch the mouse is ignored, and only the first touch counts.
    if (!input.touches.empty()) {
        const Touch& touch = input.touches.front();
        m_Gui.pointer = toGui(touch.position);
        // Written only when the press starts, so at release it still tells where the press began.
        if (touch.phase == TouchPhase::Began) m_Gui.pressPosition = m_Gui.pointer;
        m_Gui.releasedThisFrame = touch.phase == TouchPhase::Ended;
        // A cancelled touch ends the hold without counting as a release.
        m_Gui.pointerHeld = !m_Gui.releasedThisFrame && touch.phase != TouchPhase::Canceled;
        return;
    }
    m_Gui.pointer = toGui(input.mousePosition);
    if (input.mouseDown[0]) m_Gui.pressPosition = m_Gui.pointer;
    m_Gui.releasedThisFrame = input.mouseUp[0];
    m_Gui.pointerHeld = input.mouseHeld[0];
}

// Flips y from top-left to bottom-left origin: on a 600 pixel high screen, y 10 and height 20 give
// top 590 and bottom 570. Items added before RunFrameStep are lost to its Clear; those added after
// its sort stay at the end in call order.
void RenderSystem::AddGuiQuad(Rect position, Color color) {
    const float height = static_cast<float>(m_List.GetScreenHeight());
    DrawItem item;
    item.kind = DrawKind::Image;
    item.uv = {0, 0, 1, 1};
    const float top = height - position.y, bottom = height - position.yMax();
    item.corners = {Vector2{position.xMin(), bottom}, Vector2{position.xMax(), bottom}, Vector2{position.xMax(), top},
                    Vector2{position.xMin(), top}};
    item.color = color;
    item.cameraRank = DrawList::kOverlayRank;
    m_List.Add(item);
}

void RenderSystem::AddGuiText(Rect position, std::string_view text, TextAnchor alignment) {
    // Entries are reused from frame to frame. The item keeps the address of its entry, so growing
    // m_GuiRuns must not move entries already handed out this frame.
    if (m_GuiRunsUsed == m_GuiRuns.size()) m_GuiRuns.emplace_back();
    std::vector<TextRun>& runs = m_GuiRuns[m_GuiRunsUsed++];
    runs.resize(1);
    runs[0].text.assign(text);
    DrawItem item;
    item.kind = DrawKind::Text;
    const float height = static_cast<float>(m_List.GetScreenHeight());
    const float top = height - position.y, bottom = height - position.yMax();
    item.corners = {Vector2{position.xMin(), bottom}, Vector2{position.xMax(), bottom}, Vector2{position.xMax(), top},
                    Vector2{position.xMin(), top}};
    item.color = m_Gui.textColor;
    item.runs = &runs;
    item.fontSize = static_cast<float>(m_Gui.fontSize);
    item.alignment = alignment;
    item.cameraRank = DrawList::kOverlayRank;
    m_List.Add(item);
}

void RenderSystem::RunImageEffects(const Camera& camera, int cameraRank) {
    for (const auto& component : camera.GetGameObject().GetAllComponents()) {
        if (!component->IsActiveAndEnabled()) continue;
        auto* effect = FastCast<IImageEffect*>(component.get());
        if (!effect) continue;
        RenderTarget source{camera.GetPixelWidth(), camera.GetPixelHeight()};
        RenderTarget destination{camera.GetPixelWidth(), camera.GetPixelHeight()};
        effect->OnRenderImage(source, destination);
        // An effect that leaves its destination untouched is still recorded, with a null material,
        // meaning an unchanged frame.
        m_List.AddEffect({cameraRank, destination.material, destination.pass, component->GetInstanceID()});
    }
}

void RenderSystem::RunFrameStep() {
    m_List.Clear();
    m_GuiRunsUsed = 0;
    UpdateGuiPointer();
    const ScreenState& screen = m_Runtime.GetScreen();
    m_List.SetScreenSize(screen.width, screen.height);

    m_Cameras.clear();
    for (Camera* camera : Camera::GetAllCameras()) {
        if (camera->IsActiveAndEnabled()) m_Cameras.push_back(camera);
    }
    // Insertion sort: stable, and it needs no buffer.
    for (std::size_t i = 1; i < m_Cameras.size(); ++i) {
        // The strict comparison keeps cameras of equal depth in the order they were enabled.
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
        for (TextMesh* mesh : TextMesh::GetAllEnabled()) EmitText(m_List, *mesh, camera, toScreen, static_cast<int>(rank));
        for (IDrawSource* source : m_Sources) source->EmitDraws(m_List, &camera, static_cast<int>(rank));
        RunImageEffects(camera, static_cast<int>(rank));
    }
    // Runs even without cameras, so overlay items still appear over the black clear colour.
    for (IDrawSource* source : m_Sources) source->EmitDraws(m_List, nullptr, DrawList::kOverlayRank);
    // Must follow all emission above, since items are added in camera and source order, not draw
    // order.
    m_List.Sort();
}

}  // namespace engine
