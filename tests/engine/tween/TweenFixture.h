#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenRunner.h"
#include "support/BareRuntime.h"

namespace tween_test {

// A component with one float property, for tweens of a getter and setter.
class Gauge : public engine::Component {
public:
    float GetLevel() const { return m_Level; }
    void SetLevel(float level) { m_Level = level; }

private:
    float m_Level = 0;
};

// A runtime without content plus a tween runner, with a frame time of 0.1 s so that
// times in the tests are round.
class TweenTest : public ::testing::Test {
protected:
    TweenTest() : runner(engine.Runtime()) { engine.Backend().SetFrameTime(0.1f); }

    void Step(int frames = 1) { engine.Step(frames); }
    engine::Transform& MakeObject(const std::string& name = "Mover") { return engine::GameObject::Create(name).GetTransform(); }
    std::function<void()> Record(std::string line) {
        return [this, line] { log.push_back(line); };
    }

    testing_support::BareRuntime engine;
    engine::TweenRunner runner;
    std::vector<std::string> log;
};

}  // namespace tween_test
