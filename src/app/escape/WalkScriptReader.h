#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "WalkScript.h"

namespace escape_player {

// Reads a walkthrough script from its file, with the files it includes. The script's
// folder is where its files may be: the content's "Walkthroughs" folder for a script in
// it (or below), else the script's own folder. `include FILE` names a fragment ending in
// ".steps" (a file of shared steps, never played on its own) relative to the file that
// includes it; a fragment that is already being read, or a path that leaves the folder,
// is an error naming the line. `start data DIR` is resolved the same way, to the full
// path of a folder there.
class WalkScriptReader {
public:
    explicit WalkScriptReader(const std::filesystem::path& contentRoot) : m_ContentRoot(contentRoot) {}

    // Every problem adds one line to `errors`: "FILE:LINE: why" for a line, or the reason
    // the script itself cannot be read.
    WalkScript Read(const std::filesystem::path& file, std::vector<std::string>& errors);

private:
    void Include(const WalkStep& step, WalkScript& script, std::vector<std::string>& errors);
    void Parse(const std::string& text, std::size_t file, WalkScript& script, std::vector<std::string>& errors);
    void ResolveDataFolders(WalkScript& script, std::vector<std::string>& errors) const;
    // The full path of `name` written in file `file`, when it stays in the folder.
    bool Resolve(std::size_t file, const std::string& name, std::filesystem::path& real, std::string& error) const;

    std::filesystem::path m_ContentRoot;
    std::filesystem::path m_Folder;              // where the files may be, links resolved
    std::vector<std::filesystem::path> m_Real;   // by file index, links resolved
    std::vector<std::size_t> m_Open;             // the files being read, outermost first
    std::size_t m_Reads = 0;
};

}  // namespace escape_player
