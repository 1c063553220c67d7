/*
 * Keeps the recorded build list as a text file with one scene name a line and compares it with the
 * present list. Write puts a comment header before the names, and Read drops comments and blank
 * lines again, so a written list of plain names reads back the same. Compare works on the two
 * lists alone and touches no file.
 */
#include "app/escape-tool/validate/BuildListLock.h"

#include <algorithm>
#include <sstream>

#include "framework/AtomicFile.h"
#include "framework/NBEncrypt.h"
#include "engine/core/RegularFile.h"

namespace escape_tool {
namespace fs = std::filesystem;
namespace {

// The size limit given to the read, 65536 bytes.
constexpr std::size_t kMaxLockBytes = 64 * 1024;

// Each line must begin with '#', or Read would take it for a scene, and the last must end in a
// line break, or the first scene would join the comment.
constexpr const char* kHeader =
    "# The build list as recorded by `escape-tool build-list lock`. Saved room states are\n"
    "# keyed by build index: append new scenes to ProjectSettings.json, never insert, move or\n"
    "# remove one, then record the list again.\n";

}  // namespace

std::optional<std::vector<std::string>> BuildListLock::Read(const fs::path& contentRoot) {
    const engine::RegularFile::Result found = engine::RegularFile::Read(contentRoot / kFileName, kMaxLockBytes);
    if (found.status != engine::RegularFile::Status::Read) return std::nullopt;
    std::vector<std::string> scenes;
    std::istringstream lines(found.bytes);
    for (std::string line; std::getline(lines, line);) {
        // A file saved with CRLF would give "Hall\r", which never equals "Hall". Stripping comes
        // before the empty test so that a blank CRLF line is skipped too.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line.front() != '#') scenes.push_back(line);
    }
    // A file without names gives an empty list, not nothing; Compare then has nothing to report.
    return scenes;
}

bool BuildListLock::Write(const fs::path& contentRoot, const std::vector<std::string>& scenes, std::string& error) {
    std::string text = kHeader;
    for (const std::string& scene : scenes) text += scene + "\n";
    return Nimbo::AtomicFile::Write(contentRoot / kFileName, Nimbo::NBEncrypt::AsBytes(text), error);
}

void BuildListLock::Compare(const std::vector<std::string>& recorded, const std::vector<std::string>& scenes, Findings& findings) {
    // Only recorded names are walked, so appended scenes raise no finding. With Hall, Attic
    // recorded and Hall, Cellar, Attic now, Attic is reported as moved from 1 to 2, and Cellar is
    // not mentioned.
    for (std::size_t i = 0; i < recorded.size(); ++i) {
        // The size test comes first because the present list may be shorter than the recorded one.
        if (i < scenes.size() && scenes[i] == recorded[i]) continue;
        const auto now = std::find(scenes.begin(), scenes.end(), recorded[i]);
        const std::string was = "'" + recorded[i] + "' was build index " + std::to_string(i) + " in " + kFileName;
        if (now == scenes.end()) {
            // A scene that is gone has no index now, so the finding points at the list as a whole.
            findings.Add("ProjectSettings.json", "scenes", was + " and is gone: saves made with it restore its rooms into other scenes");
        } else {
            findings.Add("ProjectSettings.json", "scenes[" + std::to_string(now - scenes.begin()) + "]",
                         was + " and has moved: saved room states are keyed by build index, so append new scenes instead");
        }
    }
}

}  // namespace escape_tool
