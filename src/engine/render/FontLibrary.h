#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

class TrueTypeFont;

// The two type faces text is drawn with: DejaVu Sans for Latin, Greek and Cyrillic
// (with its bold, oblique and bold oblique files), WenQuanYi Micro Hei for Chinese,
// Japanese and Korean and for anything DejaVu lacks. Layout measures with these files
// and a backend draws with the same files, so both agree on every advance.
// The fonts are system files (fonts-dejavu-core, fonts-wqy-microhei), found once per
// process and read on first use; when one is missing there is a diagnostic and fixed
// stand-in metrics, so layout still works.
class FontLibrary {
public:
    enum class Face : std::uint8_t { Latin, Cjk };
    // Line metrics in em (multiply by the font size).
    struct Metrics {
        float ascent = 0.8f;
        float descent = 0.2f;  // below the baseline, positive
        float lineGap = 0;
    };
    // The file a face and style are drawn from, and the styles the drawer must make up
    // itself because the file does not have them.
    struct FaceFile {
        std::filesystem::path file;  // empty when the face is missing (a collection: its first face)
        bool emboldened = false;
        bool slanted = false;
    };

    static FontLibrary& Get();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The face a character is drawn with.
    Face FaceFor(std::uint32_t codepoint);
    // The advance of a character in em.
    float Advance(Face face, bool bold, bool italic, std::uint32_t codepoint);
    Metrics GetMetrics(Face face, bool bold, bool italic);
    FaceFile GetFaceFile(Face face, bool bold, bool italic);

    // Hangul, kana and the CJK ideograph, symbol and full-width blocks: characters that
    // take the CJK face and between which lines may break anywhere.
    static bool IsCjk(std::uint32_t codepoint);

    // Latin regular, bold, oblique, bold oblique; then CJK.
    static constexpr std::size_t kSlots = 5;
    // The fonts' files under the font folders `roots` (the system's are /usr/share/fonts and
    // /usr/local/share/fonts), empty where one is missing: each where its package puts it,
    // else wherever it is below a root. Only a file missing from its place costs a walk.
    static std::array<std::filesystem::path, kSlots> FindFiles(const std::vector<std::filesystem::path>& roots);

private:
    FontLibrary();
    struct Slot;
    Slot& SlotFor(Face face, bool bold, bool italic);
    const TrueTypeFont* Font(Slot& slot);

    std::array<std::unique_ptr<Slot>, kSlots> m_Slots;
};

}  // namespace engine
