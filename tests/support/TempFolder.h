#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace testing_support {

// A fresh folder under the system's temporary folder, removed with its contents when
// the object goes away.
class TempFolder {
public:
    explicit TempFolder(std::string_view prefix = "escape-test");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }
    // Writes a file below the folder, creating its folders.
    void Write(const std::filesystem::path& relative, std::string_view contents) const;

private:
    std::filesystem::path m_Path;
};

// A file's bytes as they are on disk; empty when it cannot be read.
std::string ReadBytes(const std::filesystem::path& file);

// The source tree's folders the tests read: the demo game and the test fixtures.
std::filesystem::path SourceDir();
std::filesystem::path DemoContent();
std::filesystem::path FixtureContent(std::string_view name);

}  // namespace testing_support
