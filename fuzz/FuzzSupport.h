#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace escape_fuzz {

// What the fuzz programs share: inputs as text, a quiet log, and folders of their own.

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// Diagnostics are what bad input is expected to give; writing them out would only slow
// the run down.
void SilenceLog();

// A fresh folder under the system's temporary folder, removed when the program ends.
class FuzzFolder {
public:
    FuzzFolder();
    ~FuzzFolder();
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }
    // Writes a file below the folder, creating its folders.
    void Write(const std::filesystem::path& relative, std::string_view contents) const;

private:
    std::filesystem::path m_Path;
};

}  // namespace escape_fuzz
