#pragma once
#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/drive/Outcome.h"

namespace escape_drive {

using engine::drive::Result;

// A save file of a data folder as the game reads it ("UserData.Qiro", the progress
// record): deciphered with the key the game's save service uses, then parsed as JSON.
// Reading never changes the folder (a file that does not decipher stays where it is).
class SaveRecord {
public:
    static Result<SaveRecord> Read(const std::filesystem::path& folder, std::string_view name, std::string_view key);

    // The value at a path of member names and indices: "answerData.curAnswer",
    // "bag[0].id", "[2]"; "$." may lead. Fails naming the part that is missing.
    Result<nlohmann::ordered_json> At(std::string_view path) const;
    const nlohmann::ordered_json& Document() const { return m_Document; }

private:
    nlohmann::ordered_json m_Document;
};

}  // namespace escape_drive
