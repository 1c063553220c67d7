#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Backend.h"
#include "engine/EngineModule.h"
#include "engine/core/Runtime.h"
#include "engine/serial/Content.h"

namespace engine {

struct EngineOptions {
    std::filesystem::path contentRoot;
    // Empty: the user's data folder for the game's identifier.
    std::filesystem::path persistentDataPath;
    SystemLanguage language = SystemLanguage::English;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
};

// A runtime with every engine module installed on a content root: types registered,
// content categories, the build list and the modules' frame steps.
class Engine {
public:
    // Reads the project settings and sets everything up; nullptr (with a diagnostic)
    // when the content root has no usable project settings.
    static std::unique_ptr<Engine> Create(const EngineOptions& options, IBackend& backend);
    ~Engine();

    Runtime& GetRuntime() { return *m_Runtime; }
    const ProjectSettings& GetProjectSettings() const { return m_Settings; }

    // The user's data folder for an identifier: $XDG_DATA_HOME/<id>, else ~/.local/share/<id>.
    static std::filesystem::path DefaultDataPath(const std::string& identifier);

    // Modules add their per-runtime state here (in Engine::Create).
    template <class T, class... Args>
    T& AddModule(Args&&... args) {
        auto module = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *module;
        m_Modules.push_back(std::move(module));
        return ref;
    }

    // The module of type T, or nullptr.
    template <class T>
    T* GetModule() const {
        for (const auto& module : m_Modules) {
            if (auto* typed = dynamic_cast<T*>(module.get())) return typed;
        }
        return nullptr;
    }

private:
    Engine() = default;
    ProjectSettings m_Settings;
    std::unique_ptr<Runtime> m_Runtime;
    // Freed before the runtime (members are destroyed in reverse order).
    std::vector<std::unique_ptr<EngineModule>> m_Modules;
};

// Registers the content types of every engine module; safe to call more than once.
void RegisterEngineTypes();

}  // namespace engine
