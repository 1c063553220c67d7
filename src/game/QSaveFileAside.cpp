/*
 * Renames a bad save file within its own directory and logs one warning for whichever way that
 * ends. Filesystem errors land in an error code instead of being thrown.
 */
#include "game/QSaveFileAside.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "framework/NBSaveData.h"

namespace Qiro {

void QSaveFileAside::Move(std::string_view name, std::string_view consequence) {
    const std::filesystem::path file = Nimbo::NBSaveData::PathOf(name);
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        // The save-file service has moved it aside already.
        engine::Log::Warning(engine::Str(name, " could not be read; ", consequence));
        return;
    }
    std::filesystem::path aside = file;
    // Appending with += extends the file name itself, where /= would make a child path.
    aside += Nimbo::NBSaveData::kCorruptSuffix;
    // An earlier aside file of that name is replaced.
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        engine::Log::Warning(engine::Str(name, " could not be read, nor moved aside (", ec.message(), "); ", consequence));
        return;
    }
    engine::Log::Warning(engine::Str(name, " could not be read; it was moved aside to ", aside.filename().string(), "; ", consequence));
}

}  // namespace Qiro
