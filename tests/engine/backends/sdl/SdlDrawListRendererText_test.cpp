// Text as the window draws it, on a software renderer (no display): the SDL backend puts
// every glyph where the shared layout says, so a paragraph breaks into the same lines
// headless and in the window, in every language.
#if ESCAPE_WITH_SDL
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/sdl/SdlDrawListRenderer.h"
#include "engine/backends/sdl/SdlFonts.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TrueTypeFont.h"
#include "engine/render/Utf8.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Text.h"
#include "support/Harness.h"

namespace {

using Lines = std::vector<std::string>;

std::string WithoutSpaces(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const std::uint32_t c = engine::Utf8::Next(text, i);
        if (c != ' ' && c != 0x3000) out.append(text, start, i - start);
    }
    return out;
}

Lines WithoutSpaces(const Lines& lines) {
    Lines out;
    for (const std::string& line : lines) out.push_back(WithoutSpaces(line));
    return out;
}

class SdlTextTest : public ::testing::Test {
protected:
    SdlTextTest() {
        TTF_Init();
        surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        draw = std::make_unique<engine::SdlDrawListRenderer>(renderer);
        draw->SetRecordGlyphs(true);
        testing_support::HarnessOptions options;
        options.content = testing_support::FixtureContent("widgets-labels");
        harness = std::make_unique<testing_support::Harness>(options);
        harness->Step();
    }
    ~SdlTextTest() override {
        harness.reset();
        draw.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        TTF_Quit();
    }

    const engine::DrawList& Frame() { return harness->Engine().GetModule<engine::RenderSystem>()->GetDrawList(); }
    engine::Text& Paragraph() { return *harness->Find("Canvas/Panel/Paragraph")->GetComponent<engine::Text>(); }

    // The glyphs the window drew for one object, gathered into lines by their baseline.
    Lines DrawnLines(int sourceId) const {
        std::map<int, std::string> byBaseline;
        for (const auto& glyph : draw->GetDrawnGlyphs()) {
            if (glyph.sourceId != sourceId) continue;
            std::string& line = byBaseline[static_cast<int>(std::lround(glyph.baseline))];
            // Within a line the glyphs go left to right.
            engine::Utf8::Append(glyph.codepoint, line);
        }
        Lines lines;
        for (auto& [baseline, text] : byBaseline) lines.push_back(text);
        return lines;
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<engine::SdlDrawListRenderer> draw;
    std::unique_ptr<testing_support::Harness> harness;
};

TEST_F(SdlTextTest, ParagraphBreaksTheSameHeadlessAndInTheWindowInEveryLanguage) {
    for (std::string_view language : engine::Localization::kLanguages) {
        SCOPED_TRACE(std::string(language));
        ASSERT_TRUE(engine::Localization::Current()->SetLanguage(language));
        harness->Step();
        const Lines headless = Paragraph().GetLayout().GetLineTexts();
        ASSERT_GE(headless.size(), 2u) << "the paragraph wraps";
        const int source = Paragraph().GetGameObject().GetInstanceID();
        draw->Draw(Frame());
        EXPECT_EQ(DrawnLines(source), WithoutSpaces(headless));

        // An item without its layout is laid out by the backend with the same rules.
        engine::DrawList bare;
        bare.SetScreenSize(540, 960);
        engine::DrawItem item = *Frame().FindBySource(source);
        item.layout = nullptr;
        bare.Add(item);
        draw->Draw(bare);
        EXPECT_EQ(DrawnLines(source), WithoutSpaces(headless));
    }
}

TEST_F(SdlTextTest, TheWindowsFontsAdvanceAsTheLayoutMeasured) {
    // Every glyph the paragraphs use, at the size drawn: SDL_ttf's hinted advance is the
    // layout's advance rounded to a pixel.
    engine::SdlFonts fonts;
    int checked = 0;
    for (std::string_view language : engine::Localization::kLanguages) {
        engine::Localization::Current()->SetLanguage(language);
        harness->Step();
        for (const engine::LaidOutGlyph& glyph : Paragraph().GetLayout().GetGlyphs()) {
            TTF_Font* font = fonts.Get(glyph.face, static_cast<int>(glyph.size), glyph.bold, glyph.italic);
            ASSERT_NE(font, nullptr);
            int minX, maxX, minY, maxY, advance = -1;
            ASSERT_EQ(TTF_GlyphMetrics32(font, glyph.codepoint, &minX, &maxX, &minY, &maxY, &advance), 0);
            EXPECT_NEAR(static_cast<float>(advance), glyph.advance, 1.0f) << "U+" << std::hex << glyph.codepoint;
            ++checked;
        }
    }
    EXPECT_GT(checked, 200);
}

TEST_F(SdlTextTest, FontFilesAreReadExactly) {
    // Unhinted at one pixel per font unit, FreeType's advances are the font's own: what
    // the layout read from the cmap and hmtx tables must match them for every character
    // of the texts, and FreeType's map must agree on every character up to the
    // ideographic planes (so that every range of each face's map is looked up), with the
    // advances of a sample of them.
    std::u32string characters;
    for (std::uint32_t c = 0x20; c < 0x7F; ++c) characters += static_cast<char32_t>(c);
    for (std::string_view language : engine::Localization::kLanguages) {
        engine::Localization::Current()->SetLanguage(language);
        harness->Step();
        for (const engine::LaidOutGlyph& glyph : Paragraph().GetLayout().GetGlyphs()) characters += static_cast<char32_t>(glyph.codepoint);
    }
    for (const auto face : {engine::FontLibrary::Face::Latin, engine::FontLibrary::Face::Cjk}) {
        const auto file = engine::FontLibrary::Get().GetFaceFile(face, false, false).file;
        std::string error;
        const auto parsed = engine::TrueTypeFont::Load(file, 0, error);
        ASSERT_NE(parsed, nullptr) << error;
        TTF_Font* font = TTF_OpenFont(file.c_str(), parsed->GetUnitsPerEm());
        ASSERT_NE(font, nullptr);
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
        auto expectAdvance = [&](std::uint32_t c) {
            int minX, maxX, minY, maxY, advance = -1;
            TTF_GlyphMetrics32(font, c, &minX, &maxX, &minY, &maxY, &advance);
            EXPECT_EQ(advance, parsed->GetAdvance(parsed->GetGlyphIndex(c))) << file << " U+" << std::hex << c;
        };
        int provided = 0;
        for (char32_t c : characters) {
            const bool has = parsed->HasGlyph(c);
            EXPECT_EQ(has, TTF_GlyphIsProvided32(font, c) != 0) << file << " U+" << std::hex << static_cast<std::uint32_t>(c);
            if (!has) continue;
            expectAdvance(c);
            ++provided;
        }
        EXPECT_GT(provided, 90) << file;
        int mapped = 0, mismatches = 0;
        for (std::uint32_t c = 0; c < 0x30000; ++c) {
            const bool has = parsed->HasGlyph(c);
            if (has != (TTF_GlyphIsProvided32(font, c) != 0) && ++mismatches <= 5) ADD_FAILURE() << file << " U+" << std::hex << c;
            if (has && mapped++ % 61 == 0) expectAdvance(c);
        }
        EXPECT_EQ(mismatches, 0) << file;
        EXPECT_GT(mapped, face == engine::FontLibrary::Face::Cjk ? 20000 : 3000) << file;
        TTF_CloseFont(font);
    }
}

TEST_F(SdlTextTest, ARevealDrawsTheFirstCharactersWhereTheWholeTextPutsThem) {
    const int source = Paragraph().GetGameObject().GetInstanceID();
    draw->Draw(Frame());
    const auto whole = draw->GetDrawnGlyphs();
    Paragraph().SetVisibleCharacters(30);
    harness->Step();
    draw->Draw(Frame());
    const auto& part = draw->GetDrawnGlyphs();
    // The first 30 characters hold some spaces, which draw nothing.
    const auto& glyphs = Paragraph().GetLayout().GetGlyphs();
    std::size_t inked = 0;
    for (int i = 0; i < 30; ++i) inked += glyphs[static_cast<std::size_t>(i)].codepoint == ' ' ? 0 : 1;
    std::vector<engine::SdlDrawListRenderer::DrawnGlyph> expected, shown;
    for (const auto& glyph : whole) {
        if (glyph.sourceId == source && expected.size() < inked) expected.push_back(glyph);
    }
    for (const auto& glyph : part) {
        if (glyph.sourceId == source) shown.push_back(glyph);
    }
    ASSERT_EQ(shown.size(), inked);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].codepoint, expected[i].codepoint);
        EXPECT_EQ(shown[i].x, expected[i].x);
        EXPECT_EQ(shown[i].baseline, expected[i].baseline);
    }
}

}  // namespace
#endif
