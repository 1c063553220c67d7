/*
 * Checks the translated texts below Configs: a row that has any language must have them all, and
 * their characters must exist in the fonts. Run walks every JSON file it can load there, picks the
 * text rows by their language members, and passes each text to CheckGlyphs, which asks Faces. When
 * no font loads, only the missing texts are reported.
 */
#include "app/escape-tool/validate/TextCheck.h"

#include <cstdio>
#include <memory>

#include "engine/render/FontLibrary.h"
#include "engine/render/TrueTypeFont.h"
#include "engine/render/Utf8.h"

namespace escape_tool {
using engine::Json;
namespace {

// The regular Latin face and the CJK face: a character either lacks is drawn as a box.
class Faces {
public:
    Faces() {
        const auto files = engine::FontLibrary::FindFiles({"/usr/share/fonts", "/usr/local/share/fonts"});
        for (const std::size_t slot : {std::size_t{0}, engine::FontLibrary::kSlots - 1}) {
            std::string error;
            if (files[slot].empty()) continue;
            // A font that fails to load is left out like one not found; the error text is not
            // passed on.
            if (auto font = engine::TrueTypeFont::Load(files[slot], 0, error)) m_Fonts.push_back(std::move(font));
        }
    }
    // Without the fonts nothing can be told, and that is the machine's lack, not the content's.
    bool Loaded() const { return !m_Fonts.empty(); }
    bool Has(std::uint32_t codepoint) const {
        // One face with the glyph is enough.
        for (const auto& font : m_Fonts) {
            if (font->HasGlyph(codepoint)) return true;
        }
        return false;
    }

private:
    std::vector<std::unique_ptr<engine::TrueTypeFont>> m_Fonts;
};

bool IsTextRow(const Json& value) {
    if (!value.is_object()) return false;
    for (const char* language : TextCheck::kLanguages) {
        if (value.contains(language)) return true;
    }
    return false;
}

std::string Hex(std::uint32_t codepoint) {
    // At least four digits: 0x41 gives "U+0041", 0x1F600 gives "U+1F600". Even eight digits fit
    // the buffer.
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", codepoint);
    return text;
}

void CheckGlyphs(const std::string& text, const Faces& faces, const std::string& file, const std::string& path, Findings& findings) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t at = i;
        // Next moves i past the character, which is why the loop has no step of its own; the bytes
        // from at to i are that character.
        const std::uint32_t codepoint = engine::Utf8::Next(text, i);
        // Control characters such as line breaks need no glyph.
        if (codepoint < 0x20 || faces.Has(codepoint)) continue;
        findings.Add(file, path, "no glyph for '" + text.substr(at, i - at) + "' (" + Hex(codepoint) + ") in the fonts");
        // One finding per text: the first missing character ends the check.
        return;
    }
}

}  // namespace

void TextCheck::Run(const ContentIndex& index, Findings& findings) {
    const Faces faces;
    std::error_code ec;
    for (std::filesystem::recursive_directory_iterator it(index.Root() / "Configs", ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() != ".json") continue;
        const std::string file = it->path().lexically_relative(index.Root()).generic_string();
        const auto document = engine::LoadJsonFile(it->path());
        if (!document) continue;
        ContentIndex::Walk(*document, [&](const Json& value, const std::string& path, const std::string&) {
            if (!IsTextRow(value)) return;
            // A row left blank in every language is blank on purpose (a line nobody speaks).
            bool blank = true;
            // A language that is absent does not count as blank, so such a row goes on to be
            // reported.
            for (const char* language : kLanguages) blank = blank && value.contains(language) && value[language] == "";
            if (blank) return;
            for (const char* language : kLanguages) {
                auto text = value.find(language);
                // A value that is not a string is reported like a missing one.
                if (text == value.end() || !text->is_string() || text->get<std::string>().empty()) {
                    findings.Add(file, path, std::string("no '") + language + "' text");
                } else if (faces.Loaded()) {
                    CheckGlyphs(text->get<std::string>(), faces, file, path + "." + language, findings);
                }
            }
        });
    }
}

}  // namespace escape_tool
