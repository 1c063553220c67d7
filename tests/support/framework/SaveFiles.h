#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace testing_support {

// Reads a save file of a persistent data folder back through the game's cipher: its text,
// or nothing when the file is missing or does not decipher with `key`.
std::optional<std::string> ReadSaveFile(const std::filesystem::path& folder, std::string_view name, std::string_view key);
// Writes a save file as the game would (enciphered with `key`).
void WriteSaveFile(const std::filesystem::path& folder, std::string_view name, std::string_view text, std::string_view key);

}  // namespace testing_support
