/*
 * Keeps the regular files of a folder in memory and writes them back later. Take walks the folder
 * and reads whole files into a map. Restore walks the same folder again, first removing files the
 * map does not hold and then rewriting those whose bytes differ. A failure on one file is logged
 * and the remaining files are still handled.
 */
#include "DataFolderSnapshot.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Log.h"

namespace escape_player {
namespace fs = std::filesystem;
namespace {

// Checks is_open as well as bad, because a stream that failed to open yields no characters and
// would otherwise pass for an empty file.
bool ReadFile(const fs::path& file, std::string& contents) {
    std::ifstream in(file, std::ios::binary);
    contents.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad() && in.is_open();
}

}  // namespace

DataFolderSnapshot DataFolderSnapshot::Take(const fs::path& folder) {
    DataFolderSnapshot snapshot;
    snapshot.m_Folder = folder;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string contents;
        if (ReadFile(it->path(), contents)) snapshot.m_Files.emplace(fs::relative(it->path(), folder, ec), std::move(contents));
        else engine::Log::Error(engine::Str("player: ", it->path().string(), " cannot be read to keep it"));
    }
    return snapshot;
}

void DataFolderSnapshot::Restore() const {
    std::error_code ec;
    // Paths are gathered first and removed after the walk, so the iterator never steps through a
    // folder that is being changed under it.
    std::vector<fs::path> added;
    for (auto it = fs::recursive_directory_iterator(m_Folder, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec) && !m_Files.contains(fs::relative(it->path(), m_Folder, ec))) added.push_back(it->path());
    }
    for (const fs::path& file : added) {
        if (!fs::remove(file, ec)) engine::Log::Error(engine::Str("player: ", file.string(), " cannot be removed: ", ec.message()));
    }
    for (const auto& [relative, contents] : m_Files) {
        const fs::path file = m_Folder / relative;
        std::string now;
        // A file that already has the kept bytes is left alone; a missing or unreadable one falls
        // through to be written.
        if (fs::is_regular_file(file, ec) && ReadFile(file, now) && now == contents) continue;
        // The folder itself may have gone along with its files, and ofstream does not create
        // folders.
        fs::create_directories(file.parent_path(), ec);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
        if (!out) engine::Log::Error(engine::Str("player: ", file.string(), " cannot be put back"));
    }
}

}  // namespace escape_player
