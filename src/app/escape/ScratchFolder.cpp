/*
 * Makes a uniquely named temporary folder and deletes it on destruction, ignoring errors.
 */
#include "ScratchFolder.h"

#include <cstdlib>

namespace escape_player {
namespace fs = std::filesystem;

ScratchFolder::ScratchFolder(const std::string& prefix) {
    std::string pattern = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
    // mkdtemp writes the chosen name over the X's, hence the mutable string.
    if (mkdtemp(pattern.data())) m_Path = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    if (!m_Path.empty()) fs::remove_all(m_Path, ec);
}

}  // namespace escape_player
