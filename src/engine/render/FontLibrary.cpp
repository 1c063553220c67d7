/*
 * Finds the text fonts on disk, loads each on demand, and answers which face, advance, line
 * metrics and file a character or style gets. The constructor only looks up paths and fills one
 * slot per file; parsing waits until Font is first asked for that slot. SlotFor turns a face and
 * style into a slot, and Advance and GetMetrics divide the loaded font's units by its em size,
 * using fixed values when there is no font. Queries therefore change the slots as well as read
 * them.
 */
#include "engine/render/FontLibrary.h"

#include <string>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/TrueTypeFont.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// The index is the slot number and must stay in step with kPackageFolders. Among the Latin files,
// bold adds 1 and oblique adds 2, which SlotFor relies on.
constexpr const char* kFiles[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf",
                                  "wqy-microhei.ttc"};
// Where fonts-dejavu-core and fonts-wqy-microhei put them, below a font folder.
constexpr const char* kPackageFolders[] = {"truetype/dejavu", "truetype/dejavu", "truetype/dejavu", "truetype/dejavu",
                                           "truetype/wqy"};
constexpr std::size_t kLatinRegular = 0;
constexpr std::size_t kCjk = 4;

// Stand-ins when a face's file is missing: a typical Latin width and the square of CJK.
constexpr float kStandInLatinAdvance = 0.6f;
constexpr float kStandInCjkAdvance = 1.0f;

}  // namespace

// One font file and its lazily loaded font. An empty path means the file was not found; a path
// with a null font means it is unread or failed to load, and `tried` tells these two apart.
struct FontLibrary::Slot {
    fs::path file;
    std::unique_ptr<TrueTypeFont> font;
    bool tried = false;
};

FontLibrary& FontLibrary::Get() {
    static FontLibrary library;
    return library;
}

// Works in two passes: the packages' own folders under every root first, then a recursive walk for
// what is still missing. In both, earlier roots win.
std::array<fs::path, FontLibrary::kSlots> FontLibrary::FindFiles(const std::vector<fs::path>& roots) {
    std::array<fs::path, kSlots> files;
    std::size_t found = 0;
    for (std::size_t i = 0; i < kSlots; ++i) {
        for (const fs::path& root : roots) {
            std::error_code ec;
            fs::path file = root / kPackageFolders[i] / kFiles[i];
            // The error_code overload makes an unreadable or absent path count as missing instead
            // of throwing.
            if (!fs::is_regular_file(file, ec)) continue;
            files[i] = std::move(file);
            ++found;
            break;
        }
    }
    for (const fs::path& root : roots) {
        std::error_code ec;
        // Once all five files are found, the costly walk is skipped for the remaining roots.
        if (found == kSlots || !fs::is_directory(root, ec)) continue;
        for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ec);
             it != fs::recursive_directory_iterator() && found < kSlots; it.increment(ec)) {
            if (ec) break;
            const std::string name = it->path().filename().string();
            for (std::size_t i = 0; i < kSlots; ++i) {
                // The empty check keeps the first match, so a second copy deeper in the tree
                // neither replaces it nor counts twice in `found`.
                if (name == kFiles[i] && files[i].empty()) {
                    files[i] = it->path();
                    ++found;
                }
            }
        }
    }
    return files;
}

FontLibrary::FontLibrary() {
    std::array<fs::path, kSlots> files = FindFiles({"/usr/share/fonts", "/usr/local/share/fonts"});
    for (std::size_t i = 0; i < kSlots; ++i) {
        m_Slots[i] = std::make_unique<Slot>();
        m_Slots[i]->file = std::move(files[i]);
    }
    if (m_Slots[kLatinRegular]->file.empty()) {
        Log::Error("fonts: DejaVuSans.ttf not found under /usr/share/fonts (package fonts-dejavu-core); Latin text is measured "
                   "with stand-in widths");
    }
    if (m_Slots[kCjk]->file.empty()) {
        Log::Error("fonts: wqy-microhei.ttc not found under /usr/share/fonts (package fonts-wqy-microhei); CJK text is measured "
                   "with stand-in widths");
    }
}

FontLibrary::~FontLibrary() = default;

bool FontLibrary::IsCjk(std::uint32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xA960 && c <= 0xA97F) ||
           (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

FontLibrary::Slot& FontLibrary::SlotFor(Face face, bool bold, bool italic) {
    if (face == Face::Cjk) return *m_Slots[kCjk];
    // Bold and italic give 1 + 2 = 3, the bold oblique file; italic alone gives 2.
    Slot& styled = *m_Slots[(bold ? 1 : 0) + (italic ? 2 : 0)];
    // A missing style falls back to the regular file, not to a neighbouring style: bold oblique
    // without its file gives regular even if bold exists.
    return styled.file.empty() ? *m_Slots[kLatinRegular] : styled;
}

const TrueTypeFont* FontLibrary::Font(Slot& slot) {
    if (!slot.tried && !slot.file.empty()) {
        // Set before loading, so a file that fails to parse is read and logged once, not on every
        // measured character.
        slot.tried = true;
        std::string error;
        slot.font = TrueTypeFont::Load(slot.file, 0, error);
        if (!slot.font) Log::Error(Str("fonts: ", slot.file.string(), " ", error, "; its text is measured with stand-in widths"));
    }
    return slot.font.get();
}

FontLibrary::Face FontLibrary::FaceFor(std::uint32_t codepoint) {
    // Each face is read only when a character asks for it: Latin text never opens the CJK file.
    if (IsCjk(codepoint)) return Font(*m_Slots[kCjk]) || !Font(*m_Slots[kLatinRegular]) ? Face::Cjk : Face::Latin;
    const TrueTypeFont* latin = Font(*m_Slots[kLatinRegular]);
    if (latin && latin->HasGlyph(codepoint)) return Face::Latin;
    const TrueTypeFont* cjk = Font(*m_Slots[kCjk]);
    return cjk && cjk->HasGlyph(codepoint) ? Face::Cjk : Face::Latin;
}

float FontLibrary::Advance(Face face, bool bold, bool italic, std::uint32_t codepoint) {
    const TrueTypeFont* font = Font(SlotFor(face, bold, italic));
    if (!font) return face == Face::Cjk && IsCjk(codepoint) ? kStandInCjkAdvance : kStandInLatinAdvance;
    // Font units to em: an advance of 1024 in a 2048-unit em gives 0.5.
    return static_cast<float>(font->GetAdvance(font->GetGlyphIndex(codepoint))) / static_cast<float>(font->GetUnitsPerEm());
}

FontLibrary::Metrics FontLibrary::GetMetrics(Face face, bool bold, bool italic) {
    const TrueTypeFont* font = Font(SlotFor(face, bold, italic));
    if (!font) return {};
    const float em = static_cast<float>(font->GetUnitsPerEm());
    // The font's descender is negative below the baseline, so it is negated to match the positive
    // `descent`.
    return {static_cast<float>(font->GetAscender()) / em, static_cast<float>(-font->GetDescender()) / em,
            static_cast<float>(font->GetLineGap()) / em};
}

FontLibrary::FaceFile FontLibrary::GetFaceFile(Face face, bool bold, bool italic) {
    const Slot& slot = SlotFor(face, bold, italic);
    // True only when a separate bold or oblique file was chosen. That file already contains the
    // style, so the drawer must not add it again; CJK and the regular fallback keep the requested
    // flags.
    const bool hasStyles = face == Face::Latin && &slot != m_Slots[kLatinRegular].get();
    FaceFile file{slot.file, bold, italic};
    if (hasStyles) file.emboldened = file.slanted = false;
    return file;
}

}  // namespace engine
