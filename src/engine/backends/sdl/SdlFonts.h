#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

struct _TTF_Font;

namespace engine {

// The two type faces the player draws with: DejaVu Sans for Latin, Greek and Cyrillic,
// WenQuanYi Micro Hei for Chinese, Japanese and Korean (and anything DejaVu lacks).
// Fonts are opened per face, style and pixel size and kept for the run.
class SdlFonts {
public:
    enum class Face { Latin, Cjk };

    SdlFonts();
    ~SdlFonts();
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    // nullptr when the face's file is missing (a diagnostic is written once).
    _TTF_Font* Get(Face face, int pixelSize, bool bold, bool italic);
    // The face a character is drawn with.
    Face FaceFor(std::uint32_t codepoint, int pixelSize);
    static bool IsCjk(std::uint32_t codepoint);

    const std::filesystem::path& GetLatinFile() const { return m_Latin; }
    const std::filesystem::path& GetCjkFile() const { return m_Cjk; }

private:
    std::filesystem::path m_Latin;
    std::filesystem::path m_LatinBold;
    std::filesystem::path m_LatinItalic;
    std::filesystem::path m_Cjk;
    std::map<std::tuple<int, int, bool, bool>, _TTF_Font*> m_Open;
    bool m_Reported = false;
};

}  // namespace engine
