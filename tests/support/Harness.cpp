#include "support/Harness.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"

namespace testing_support {

Harness::Harness(HarnessOptions options)
    : m_Data("escape-data"), m_Backend(options.width, options.height, options.frameTime), m_Options(std::move(options)) {
    engine::EngineOptions engineOptions;
    engineOptions.contentRoot = m_Options.content;
    engineOptions.persistentDataPath = DataPath();
    engineOptions.language = m_Options.language;
    engineOptions.platform = m_Options.platform;
    m_Engine = engine::Engine::Create(engineOptions, m_Backend);
    if (!m_Engine) throw std::runtime_error("the engine could not start on " + m_Options.content.string());
    if (m_Options.install) m_Options.install(*m_Engine);
    if (m_Options.boot) Boot(m_Options.scene);
}

Harness::~Harness() { m_Engine.reset(); }

bool Harness::Boot(const std::string& scene) { return m_Engine->GetRuntime().Boot(scene); }

void Harness::Step(int frames) { m_Engine->GetRuntime().RunFrames(frames); }

void Harness::StepSeconds(float seconds) {
    const double until = engine::Time::GetTime() + seconds - 1e-6;
    while (engine::Time::GetTime() < until) {
        if (!m_Engine->GetRuntime().Frame()) return;
    }
}

engine::GameObject* Harness::Find(std::string_view path) const { return engine::GameObject::Find(path); }

engine::Vector2 Harness::ScreenPointOf(std::string_view path) const {
    engine::GameObject* object = Find(path);
    if (!object) {
        ADD_FAILURE() << "no active object at '" << path << "'";
        return {-1, -1};
    }
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&object->GetTransform())) {
        if (engine::Canvas* canvas = engine::Canvas::FindFor(*object)) {
            // Before the first frame the canvas has not been fitted to the screen yet.
            if (engine::Canvas* root = canvas->GetRootCanvas()) root->UpdateLayout();
            const engine::Rect local = rect->GetRect();
            const engine::Vector3 world = rect->TransformPoint({local.center(), 0});
            return engine::RectTransform::WorldToScreenPoint(canvas->GetEventCamera(), world);
        }
    }
    engine::Vector3 world = object->GetTransform().GetPosition();
    if (const auto* collider = object->GetComponent<engine::Collider2D>()) {
        world = {collider->GetBounds().center(), world.z};
    } else if (const auto* sprite = object->GetComponent<engine::SpriteRenderer>(); sprite && sprite->GetSprite()) {
        world = {sprite->GetBounds().center(), world.z};
    }
    const engine::Camera* camera = engine::Camera::GetMain();
    if (!camera) {
        ADD_FAILURE() << "no main camera to find '" << path << "' on the screen";
        return {-1, -1};
    }
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

void Harness::Tap(engine::Vector2 screen, int finger) {
    TouchDown(screen, finger);
    Step();
    TouchUp(screen, finger);
    Step();
}

void Harness::Drag(engine::Vector2 from, engine::Vector2 to, int steps, int finger) {
    TouchDown(from, finger);
    Step();
    for (int i = 1; i <= steps; ++i) {
        TouchMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)), finger);
        Step();
    }
    TouchUp(to, finger);
    Step();
}

}  // namespace testing_support
