#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/escape-tool/validate/Findings.h"

namespace escape_tool {

// "BuildList.lock" beside the content: the build list as it was when the game maker last
// recorded it on purpose (escape-tool build-list lock). Saved room states are keyed by
// build index, so a player's save restores into the scene at the same place in the list:
// a scene may be appended, never moved or taken out.
class BuildListLock {
public:
    static constexpr const char* kFileName = "BuildList.lock";

    // The recorded names, one a line; nothing when the file is missing or unreadable.
    static std::optional<std::vector<std::string>> Read(const std::filesystem::path& contentRoot);
    // Records `scenes`, replacing the file whole; false with `error` set when it cannot.
    static bool Write(const std::filesystem::path& contentRoot, const std::vector<std::string>& scenes, std::string& error);
    // A finding per recorded scene that is no longer at its index.
    static void Compare(const std::vector<std::string>& recorded, const std::vector<std::string>& scenes, Findings& findings);
};

}  // namespace escape_tool
