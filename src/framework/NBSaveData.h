#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "framework/NBEncrypt.h"
#include "framework/NBSingleton.h"

namespace Nimbo {

// The save-file service: named text files in the application's persistent data folder,
// always enciphered with NBEncrypt under the key set once by Init (the package
// identifier). A write replaces the file atomically, so the old save survives a failed or
// interrupted write. A file that exists but does not decipher, or does not hold UTF-8
// text, reads as the empty text and is moved aside to "<name>.corrupt" with a diagnostic,
// so that the next save does not silently overwrite it.
//
// Names are plain file names inside the folder; anything else is refused. Contents never
// reach a log.
class NBSaveData : public NBSingleton<NBSaveData> {
public:
    static constexpr const char* kCorruptSuffix = ".corrupt";

    // Sets the key (its UTF-8 bytes). Reading or writing before Init is refused.
    void Init(std::string_view key);
    bool IsKeyed() const { return m_Keyed; }

    bool isExists(std::string_view name) const;
    // Enciphers and writes `data`; false (with a diagnostic) when it could not be written,
    // in which case the previous file is unchanged.
    bool WriteData(std::string_view name, std::string_view data);
    // The file's text; the empty text when it does not exist or cannot be read.
    std::string ReadData(std::string_view name);

    // The persistent data folder, then the name.
    static std::filesystem::path PathOf(std::string_view name);
    static bool IsPlainFileName(std::string_view name);

private:
    bool CheckUsable(std::string_view name, const char* operation) const;
    void MoveAside(const std::filesystem::path& file, std::string_view name, const char* why);

    NBBytes m_bkey;
    bool m_Keyed = false;
};

}  // namespace Nimbo
