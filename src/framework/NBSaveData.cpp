/*
 * Keeps named texts enciphered in one locked folder. Reads and writes first pass CheckUsable,
 * which tests the name, the key and the folder lock in that order; Init must therefore come first.
 * Examine then sorts what lies at the name into usable, absent or unusable, and MoveAside shifts
 * an unusable file into a short row of kept copies before anything can replace it. Names that
 * KeepAside could not clear stay in m_KeptInPlace, which WriteData consults before it touches the
 * disk.
 */
#include "framework/NBSaveData.h"

#include <cassert>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "framework/AtomicFile.h"
#include "framework/FolderLock.h"
#include "engine/core/RegularFile.h"

namespace Nimbo {
namespace fs = std::filesystem;

NBSaveData::NBSaveData() = default;
// Defined here, where FolderLock is a complete type: the unique_ptr member cannot delete the
// forward-declared class of the header.
NBSaveData::~NBSaveData() = default;

void NBSaveData::Init(std::string_view key) {
    const NBByteView bytes = NBEncrypt::AsBytes(key);
    m_bkey.assign(bytes.begin(), bytes.end());
    m_Keyed = true;
}

bool NBSaveData::IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The explicit length 3 keeps the NUL in the set; built from the literal alone, the view would
    // end before it.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// Does not check the name: an absolute one would replace the folder in the join, so callers test
// IsPlainFileName first.
fs::path NBSaveData::PathOf(std::string_view name) { return engine::Application::GetPersistentDataPath() / std::string(name); }

std::string NBSaveData::KeptAsideName(std::string_view name, int index) {
    std::string aside = std::string(name) + kCorruptSuffix;
    if (index > 1) aside += "." + std::to_string(index);
    return aside;
}

bool NBSaveData::HoldDataFolder() {
    const fs::path& folder = engine::Application::GetPersistentDataPath();
    if (m_Lock && m_Lock->GetFolder() == folder) return true;
    // The lock of a previous folder is released before the new one is tried, so at most one is
    // held. After a failure m_Lock stays null and the next call tries again.
    m_Lock.reset();
    std::string error;
    bool heldElsewhere = false;
    m_Lock = FolderLock::Acquire(folder, error, heldElsewhere);
    if (m_Lock) return true;
    // A game that cannot keep its saves must not be played as if it could: it stops, and
    // says why, once per folder (every later read and write is refused the same way).
    if (m_RefusedFolder != folder) {
        m_RefusedFolder = folder;
        engine::Application::Fail(engine::Str("NBSaveData: ", error, "; nothing is read or saved here, and this game stops"));
    }
    return false;
}

bool NBSaveData::CheckUsable(std::string_view name, const char* operation) {
    if (!IsPlainFileName(name)) {
        engine::Log::Error(engine::Str("NBSaveData.", operation, ": refused '", name,
                                       "' (save files are plain file names in the persistent data folder)"));
        return false;
    }
    if (!m_Keyed) {
        assert(false && "NBSaveData is used before Init");
        engine::Log::Error(engine::Str("NBSaveData.", operation, ": '", name, "' before the save key was set; refused"));
        return false;
    }
    return HoldDataFolder();
}

bool NBSaveData::isExists(std::string_view name) const {
    if (!IsPlainFileName(name)) return false;
    std::error_code ec;
    // The link itself is examined, not its target, so a link to a regular file counts as absent,
    // and so does a failed query.
    return fs::is_regular_file(fs::symlink_status(PathOf(name), ec));
}

std::optional<std::string> NBSaveData::Examine(std::string_view name, std::string& why) const {
    engine::RegularFile::Result found = engine::RegularFile::Read(PathOf(name), kMaxFileBytes);
    // Callers tell an absent file from an unusable one by `why` alone. A failed read must
    // therefore bring a reason, and a successful one none, or the return below drops the text.
    why = found.status == engine::RegularFile::Status::Missing ? "" : found.reason;
    if (found.status != engine::RegularFile::Status::Read) return std::nullopt;
    std::optional<std::string> text = NBEncrypt::DecryptToString(NBEncrypt::AsBytes(found.bytes), m_bkey);
    if (!text) why = "does not decipher with the save key";
    else if (!NBEncrypt::IsUtf8(*text)) why = "does not hold UTF-8 text";
    return why.empty() ? std::move(text) : std::nullopt;
}

bool NBSaveData::WriteData(std::string_view name, std::string_view data) {
    if (!CheckUsable(name, "WriteData")) return false;
    // A file that is not a save of ours may still be the player's progress (another key,
    // damage a tool can mend): it is kept aside, never written over.
    std::string why;
    // The order matters: Examine fills `why` before it is tested, and MoveAside runs only for an
    // unusable file. An absent file leaves `why` empty and goes straight to the write.
    if (m_KeptInPlace.contains(name) || (!Examine(name, why) && !why.empty() && !MoveAside(name, why))) {
        engine::Log::Error(engine::Str("NBSaveData: ", name, " was not saved: the file in its place is kept"));
        return false;
    }
    const fs::path file = PathOf(name);
    const NBBytes bytes = NBEncrypt::Encrypt(data, m_bkey);
    std::string error;
    if (!AtomicFile::Write(file, bytes, error)) {
        engine::Log::Error(engine::Str("NBSaveData: ", name, " was not saved (", error, "); the previous file is unchanged"));
        return false;
    }
    // The folder is ours alone: temporary files of this name that exist now were left by crashes.
    AtomicFile::RemoveStaleTemporaries(file);
    return true;
}

bool NBSaveData::MoveAside(std::string_view name, std::string_view why) {
    const fs::path file = PathOf(name);
    std::error_code ec;
    // The oldest kept file goes; each of the others moves one place back.
    fs::remove_all(PathOf(KeptAsideName(name, kKeptAside)), ec);
    // Goes from old to new so that no rename lands on a copy still needed: with three places,
    // .corrupt.2 becomes .corrupt.3, then .corrupt becomes .corrupt.2.
    for (int index = kKeptAside - 1; index >= 1 && !ec; --index) {
        const fs::path from = PathOf(KeptAsideName(name, index));
        std::error_code missing;
        if (fs::exists(fs::symlink_status(from, missing))) fs::rename(from, PathOf(KeptAsideName(name, index + 1)), ec);
    }
    // Runs only when the shifts succeeded; otherwise the rename could replace the newest kept
    // copy.
    if (!ec) fs::rename(file, PathOf(KeptAsideName(name, 1)), ec);
    if (ec) {
        engine::Log::Error(engine::Str("NBSaveData: ", file.string(), " ", why, " and could not be moved aside (", ec.message(),
                                       "); it reads as empty and is not written over"));
        return false;
    }
    engine::Log::Error(engine::Str("NBSaveData: ", file.string(), " ", why, "; it reads as empty and was moved aside to ",
                                   KeptAsideName(name, 1)));
    return true;
}

bool NBSaveData::KeepAside(std::string_view name, std::string_view why) {
    if (!CheckUsable(name, "KeepAside")) return false;
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(PathOf(name), ec))) return true;
    if (MoveAside(name, why)) return true;
    // This file deciphers, so Examine would accept it and WriteData would replace it; the entry is
    // what makes later writes refuse.
    m_KeptInPlace.emplace(name);
    return false;
}

std::string NBSaveData::ReadData(std::string_view name) {
    if (!CheckUsable(name, "ReadData")) return {};
    std::string why;
    std::optional<std::string> text = Examine(name, why);
    // The result may be ignored: the read is empty either way, and WriteData examines the file
    // again.
    if (!text && !why.empty()) MoveAside(name, why);
    return text ? std::move(*text) : std::string();
}

}  // namespace Nimbo
