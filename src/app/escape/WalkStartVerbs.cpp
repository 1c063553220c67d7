// The verbs that set up the first run: its scene and a prepared data folder.
#include <filesystem>

#include "GameSession.h"
#include "WalkScript.h"
#include "WalkVerbs.h"
#include "engine/core/Log.h"

namespace escape_player::walk_verbs {
namespace fs = std::filesystem;

using engine::Str;
using engine::drive::Outcome;

Outcome StartScene(WalkContext& context, const WalkStep& step) {
    context.game.Options().scene = step.args[0];
    return Outcome::Success();
}

// Copies the folder's files and folders as they are; a link, which could lead anywhere,
// is refused rather than followed.
Outcome StartData(WalkContext& context, const WalkStep& step) {
    const fs::path from = step.args[0];
    const fs::path& to = context.game.Options().data;
    auto failed = [&](const std::string& why) {
        return Outcome::Failure(Str("expected to copy the data folder ", from.string(), " into ", to.string(), ", found ", why));
    };
    std::error_code ec;
    fs::create_directories(to, ec);
    if (ec) return failed(Str(to.string(), " cannot be made: ", ec.message()));
    for (auto it = fs::recursive_directory_iterator(from, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::path target = to / it->path().lexically_relative(from);
        const fs::file_type type = it->symlink_status(ec).type();
        if (type == fs::file_type::directory) {
            fs::create_directories(target, ec);
        } else if (type == fs::file_type::regular) {
            fs::copy_file(it->path(), target, fs::copy_options::overwrite_existing, ec);
        } else {
            return failed(Str(it->path().string(), ", which is neither a file nor a folder"));
        }
        if (ec) return failed(Str(target.string(), " cannot be written: ", ec.message()));
    }
    if (ec) return failed(ec.message());
    return Outcome::Success();
}

}  // namespace escape_player::walk_verbs
