#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace escape_player {

// The files of a data folder as they are at one moment, to put the folder back as it was:
// what a killed app leaves on disk, whatever its teardown writes afterwards.
class DataFolderSnapshot {
public:
    static DataFolderSnapshot Take(const std::filesystem::path& folder);
    // Rewrites the files that changed, brings back the ones removed and removes the ones
    // added since; what cannot be done is a diagnostic.
    void Restore() const;

private:
    std::filesystem::path m_Folder;
    std::map<std::filesystem::path, std::string> m_Files;  // by path below the folder
    // What is no regular file of at most the saves' bound (a link, a FIFO, ...): neither
    // read nor removed nor written over.
    std::set<std::filesystem::path> m_LeftAlone;
};

}  // namespace escape_player
