#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace Nimbo {

// Replaces a file's contents so that a reader sees either the old contents or the new
// ones, never a mix: the bytes go to "<file>.tmp" in the same folder, are flushed to the
// disk, and the temporary file is renamed over the old one. On any failure the old file
// is left as it was and the temporary file is removed.
class AtomicFile {
public:
    // False with `error` set to what failed (the path and the system's reason).
    static bool Write(const std::filesystem::path& file, std::span<const std::uint8_t> bytes, std::string& error);
    static std::filesystem::path TemporaryPathOf(const std::filesystem::path& file);
};

}  // namespace Nimbo
