/*
 * Holds the contents of a folder's files in memory and later makes the folder match them again.
 * Take reads each file under its relative path, and notes separately the ones it could not read.
 * Restore walks the folder once more, removes files known to neither list, then rewrites those
 * whose contents differ. Failures to read, remove or write are logged and the work goes on with
 * the next file.
 */
#include "DataFolderSnapshot.h"

#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"
#include "framework/AtomicFile.h"
#include "framework/NBEncrypt.h"
#include "framework/NBSaveData.h"

namespace escape_player {
namespace fs = std::filesystem;
namespace {

// A file of the folder as the saves are read: never through a link, never blocking on a
// FIFO or a device, never beyond the saves' bound.
std::optional<std::string> ReadFile(const fs::path& file, std::string& why) {
    engine::RegularFile::Result found = engine::RegularFile::Read(file, Nimbo::NBSaveData::kMaxFileBytes);
    why = found.reason;
    if (found.status != engine::RegularFile::Status::Read) return std::nullopt;
    return std::move(found.bytes);
}

}  // namespace

DataFolderSnapshot DataFolderSnapshot::Take(const fs::path& folder) {
    DataFolderSnapshot snapshot;
    snapshot.m_Folder = folder;
    std::error_code ec;
    // A folder that is missing sets ec, which ends the loop at once and leaves the snapshot empty.
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_directory(ec)) continue;
        const fs::path relative = fs::relative(it->path(), folder, ec);
        std::string why;
        if (std::optional<std::string> contents = ReadFile(it->path(), why)) {
            snapshot.m_Files.emplace(relative, std::move(*contents));
        } else {
            engine::Log::Error(engine::Str("player: ", it->path().string(), " ", why, "; it is left as it is"));
            // Remembering the path keeps Restore from taking the file for an added one and
            // deleting it.
            snapshot.m_LeftAlone.insert(relative);
        }
    }
    return snapshot;
}

void DataFolderSnapshot::Restore() const {
    std::error_code ec;
    // Paths are gathered first and removed after the walk, so that the directory iterator does not
    // run over entries being deleted under it.
    std::vector<fs::path> added;
    for (auto it = fs::recursive_directory_iterator(m_Folder, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_directory(ec)) continue;
        const fs::path relative = fs::relative(it->path(), m_Folder, ec);
        if (!m_Files.contains(relative) && !m_LeftAlone.contains(relative)) added.push_back(it->path());
    }
    for (const fs::path& file : added) {
        if (!fs::remove(file, ec)) engine::Log::Error(engine::Str("player: ", file.string(), " cannot be removed: ", ec.message()));
    }
    for (const auto& [relative, contents] : m_Files) {
        const fs::path file = m_Folder / relative;
        std::string why;
        // A file that is gone or unreadable gives nullopt, which equals no contents, so it is
        // written again; an unchanged file is not touched.
        if (ReadFile(file, why) == contents) continue;
        // The file's directory may have been removed along with it.
        fs::create_directories(file.parent_path(), ec);
        std::string error;
        if (!Nimbo::AtomicFile::Write(file, Nimbo::NBEncrypt::AsBytes(contents), error)) {
            engine::Log::Error(engine::Str("player: ", file.string(), " cannot be put back: ", error));
        }
    }
}

}  // namespace escape_player
