#pragma once
#include <filesystem>
#include <string>

namespace escape_player {

// A new empty folder under the system's temporary folder ("<prefix>-XXXXXX"), removed with
// its contents when the object goes; an empty path when none could be made.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& prefix);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

}  // namespace escape_player
