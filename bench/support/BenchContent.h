#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

namespace engine {
class Engine;
class IBackend;
}  // namespace engine

namespace bench_support {

// A content root in a fresh temporary folder holding what the framework needs to start
// (the engine configuration, the settings asset, the launch's tables, all empty) and the
// given project settings; a benchmark adds its scene with Write. Removed with the object.
class BenchContent {
public:
    BenchContent(std::string_view name, std::string_view projectSettings);
    ~BenchContent();
    BenchContent(const BenchContent&) = delete;
    BenchContent& operator=(const BenchContent&) = delete;

    const std::filesystem::path& Root() const { return m_Root; }
    void Write(const std::filesystem::path& relative, std::string_view text) const;
    // An engine on this content with its data folder inside, the subsystems installed,
    // booted and run for a few frames so that what follows is the steady state.
    std::unique_ptr<engine::Engine> StartEngine(engine::IBackend& backend,
                                                const std::function<void(engine::Engine&)>& install) const;

private:
    std::filesystem::path m_Root;
};

}  // namespace bench_support
