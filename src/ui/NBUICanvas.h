#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/NBEventArgs.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace Nimbo {

class NBUIBaseView;

// The persistent UI canvas (the template NBUIPaths::kCanvas, made by the director). Views
// shown for the first time are parented to it and kept in draw order: sorted by their
// order number, each view's sibling index is its place in the list, so that higher
// orders are drawn later, on top. Its camera is the active scene's main camera, set at
// every scene activation; a new camera also puts the canvas on the UI sorting layer
// ("NBUILayer") when the project has one, else over everything on "Default".
// It does not lay out the views; their templates place them.
class NBUICanvas : public engine::Component {
public:
    static constexpr const char* kSortingLayer = "NBUILayer";

    // Renders through a camera and listens for "NBUIAddCanvas" and "UIRemoveCanvas".
    void init();

    // The canvas component of this object, looked up on first use; nullptr without one.
    engine::Canvas* Canvas();
    engine::Camera* Camera();
    // Setting the camera the canvas already has changes nothing.
    void SetCamera(engine::Camera* camera);

    // The views in draw order (lowest order first).
    const std::vector<engine::Ref<NBUIBaseView>>& Views() const { return m_Views; }

    void OnDestroy() override;

private:
    void onAddUICanvas(const std::string& tag, const NBEventArgs& args);
    void onRemoveCanvas(const std::string& tag, const NBEventArgs& args);

    std::vector<engine::Ref<NBUIBaseView>> m_Views;
    engine::Ref<engine::Canvas> m_Canvas;
};

}  // namespace Nimbo
