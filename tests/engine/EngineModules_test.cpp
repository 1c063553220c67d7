/*
 * Checks the lifetime and lookup of engine modules. Modules record their name in a shared list as
 * they are destroyed, and the engine is closed by leaving a scope so that the list can be read
 * afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/RenderSystem.h"
#include "support/Harness.h"

namespace {

std::vector<std::string> g_Freed;

class RecordingModule : public engine::EngineModule {
public:
    explicit RecordingModule(std::string name) : m_Name(std::move(name)) {}
    ~RecordingModule() override { g_Freed.push_back(m_Name); }

private:
    std::string m_Name;
};

TEST(EngineModulesTest, ModulesAreFreedTopLayerFirstAndFoundByType) {
    testing_support::TempFolder content("escape-content");
    content.Write("ProjectSettings.json", R"({"scenes": []})");
    engine::HeadlessBackend backend;
    // The list outlives a test, so it is emptied before the engine is built.
    g_Freed.clear();
    {
        engine::EngineOptions options;
        options.contentRoot = content.Path();
        options.persistentDataPath = content.Path() / "data";
        auto engine = engine::Engine::Create(options, backend);
        ASSERT_NE(engine, nullptr);
        EXPECT_NE(engine->GetModule<engine::RenderSystem>(), nullptr);
        // Asked before any such module is added, so lookup by type must give null here and not
        // some other module.
        EXPECT_EQ(engine->GetModule<RecordingModule>(), nullptr);
        engine->AddModule<RecordingModule>("lower");
        engine->AddModule<RecordingModule>("upper");
        EXPECT_NE(engine->GetModule<RecordingModule>(), nullptr);
    }
    // The module added last is freed first, so one added later may still use the earlier ones
    // while it is destroyed.
    EXPECT_EQ(g_Freed, (std::vector<std::string>{"upper", "lower"}));
}

}  // namespace
