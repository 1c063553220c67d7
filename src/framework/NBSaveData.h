#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "framework/NBEncrypt.h"
#include "framework/NBSingleton.h"

namespace Nimbo {

class FolderLock;

// The save-file service: named text files in the application's persistent data folder,
// always enciphered with NBEncrypt under the key set once by Init (the package
// identifier). A write replaces the file atomically, so the old save survives a failed or
// interrupted write.
//
// A file the service cannot use is never written over: one that does not decipher or
// hold UTF-8 text, one larger than kMaxFileBytes, one that cannot be read, and anything
// that is not a regular file (a folder, a link, a FIFO) is moved aside with a diagnostic,
// by the read that finds it or before the write that would replace it, and the name reads
// as the empty text. Kept-aside files are "<name>.corrupt" (the newest),
// "<name>.corrupt.2" and so on up to kKeptAside of them; the oldest goes first. When a
// file cannot be moved aside, writes of its name are refused.
//
// The service uses its folder alone: it holds the folder's FolderLock from its first use
// on. When the folder cannot be had (another running game holds it, it is no folder, it
// cannot be written, something else lies at the lock file's name), every read and write
// is refused and the application is asked to stop with that reason: two games never
// overwrite each other's progress, and no game is played whose progress would be lost.
//
// Names are plain file names inside the folder; anything else is refused. Contents never
// reach a log.
class NBSaveData : public NBSingleton<NBSaveData> {
public:
    static constexpr const char* kCorruptSuffix = ".corrupt";
    static constexpr int kKeptAside = 3;
    static constexpr std::size_t kMaxFileBytes = 8u << 20;

    NBSaveData();
    ~NBSaveData();

    // Sets the key (its UTF-8 bytes). Reading or writing before Init is refused.
    void Init(std::string_view key);
    bool IsKeyed() const { return m_Keyed; }

    // Whether a regular file of that name exists.
    bool isExists(std::string_view name) const;
    // Enciphers and writes `data`; false (with a diagnostic) when it could not be written,
    // in which case the previous file is unchanged.
    bool WriteData(std::string_view name, std::string_view data);
    // The file's text; the empty text when it does not exist or cannot be used.
    std::string ReadData(std::string_view name);
    // Moves aside a file that deciphers but that its reader could not use (`why` says what
    // is wrong with it), as reads do with files they cannot use, so that the next write
    // does not replace it unseen. True when nothing is left at the name; when the file
    // cannot be moved, later writes of the name are refused for the rest of the run.
    bool KeepAside(std::string_view name, std::string_view why);

    // Takes the data folder for this run (the save files' lock); false, with the
    // application asked to stop, when it cannot be had. Reads and writes take
    // it themselves; start-up takes it first so that a second game stops at once.
    bool HoldDataFolder();

    // The persistent data folder, then the name.
    static std::filesystem::path PathOf(std::string_view name);
    static bool IsPlainFileName(std::string_view name);
    // "<name>.corrupt" for the newest kept-aside file (index 1), "<name>.corrupt.<index>" for older ones.
    static std::string KeptAsideName(std::string_view name, int index);

private:
    bool CheckUsable(std::string_view name, const char* operation);
    // The text of the save at `name`; nothing when there is none (`why` empty) or what is
    // there cannot be used (`why` says what is wrong with it).
    std::optional<std::string> Examine(std::string_view name, std::string& why) const;
    // Moves the file out of the way of the next write; false when it stays where it is.
    bool MoveAside(std::string_view name, std::string_view why);

    NBBytes m_bkey;
    bool m_Keyed = false;
    std::unique_ptr<FolderLock> m_Lock;
    std::filesystem::path m_RefusedFolder;  // the folder whose refusal was reported
    std::set<std::string, std::less<>> m_KeptInPlace;  // files KeepAside could not move
};

}  // namespace Nimbo
