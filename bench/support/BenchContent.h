#pragma once
#include <filesystem>
#include <string_view>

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

private:
    std::filesystem::path m_Root;
};

}  // namespace bench_support
