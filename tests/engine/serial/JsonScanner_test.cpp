/*
 * Checks JsonScanner against the JSON library, which serves as the reference. Scanned and
 * LibraryRead each turn a text into a document or nothing, and SameDocument compares the results
 * strictly. The scanner may give up on a text, but when it does read one, the library must accept
 * that text and get the same document. This is tried on the content files, on a table of grammar
 * edge cases and on content damaged at random.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/serial/Json.h"
#include "engine/serial/JsonScanner.h"
#include "support/TempFolder.h"

namespace {

using engine::Json;

// The scanner's reading, built by the library's own document builder; nothing when it
// gives up.
std::optional<Json> Scanned(std::string_view text) {
    Json document;
    // The builder writes straight into document, so both must live until Scan returns. The false
    // keeps it from throwing on errors.
    nlohmann::detail::json_sax_dom_parser<Json> builder(document, false);
    // After a failed scan the document may be half built, so it is dropped and not returned.
    if (!engine::JsonScanner<decltype(builder)>(text, builder).Scan()) return std::nullopt;
    return document;
}

// The library's reading, comments allowed; nothing when it refuses the text.
std::optional<Json> LibraryRead(std::string_view text) {
    // The last three arguments mean no callback, no exceptions and comments ignored. A refused
    // text comes back as a discarded value, tested on the next line.
    Json document = Json::parse(text.begin(), text.end(), nullptr, false, true);
    if (document.is_discarded()) return std::nullopt;
    return document;
}

// Equal, and of the same kinds all the way down: 1 read as an unsigned number is not the
// 1 of a signed one, though the library's == says they are equal.
bool SameDocument(const Json& a, const Json& b) {
    if (a.type() != b.type()) return false;
    if (a.is_object()) {
        // With equal sizes, the second iterator cannot run past its end while both objects are
        // walked side by side.
        if (a.size() != b.size()) return false;
        for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
            if (i.key() != j.key() || !SameDocument(i.value(), j.value())) return false;
        }
        return true;
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!SameDocument(a[i], b[i])) return false;
        }
        return true;
    }
    // 0.0 and -0.0 compare equal, so the sign is compared separately; otherwise a lost minus would
    // pass.
    if (a.is_number_float()) return a.get<double>() == b.get<double>() && std::signbit(a.get<double>()) == std::signbit(b.get<double>());
    return a == b;
}

// What the scanner may do with any text: read it as the library does, or give up.
void ExpectScannedAsTheLibraryReadsIt(std::string_view text, const std::string& what) {
    const auto scanned = Scanned(text);
    // Giving up counts as correct here. Tests that need the scanner to succeed check that
    // themselves.
    if (!scanned) return;
    const auto library = LibraryRead(text);
    ASSERT_TRUE(library.has_value()) << what << ": the scanner read a text the library refuses";
    EXPECT_TRUE(SameDocument(*scanned, *library)) << what << ": scanned " << scanned->dump() << ", the library read " << library->dump();
}

std::vector<std::filesystem::path> JsonFilesUnder(const std::filesystem::path& root) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    return files;
}

TEST(JsonScannerTest, ReadsEveryContentFileItselfAsTheLibraryDoes) {
    std::size_t files = 0;
    for (const auto& root : {testing_support::DemoContent(), testing_support::SourceDir() / "tests/fixtures"}) {
        for (const auto& file : JsonFilesUnder(root)) {
            const std::string text = testing_support::ReadBytes(file);
            const auto library = LibraryRead(text);
            if (!library) continue;  // fixtures of broken files
            const auto scanned = Scanned(text);
            // Giving up is not allowed here: what the library accepts from these folders, the
            // scanner must read too.
            ASSERT_TRUE(scanned.has_value()) << file << ": well-formed content is never left to the slower reader";
            EXPECT_TRUE(SameDocument(*scanned, *library)) << file;
            ++files;
        }
    }
    // Without a minimum, the test would also pass if the folders held no readable files and
    // nothing was compared.
    EXPECT_GT(files, 100u);
}

TEST(JsonScannerTest, ReadsTheEdgesOfTheGrammarAsTheLibraryDoesOrGivesUp) {
    // Well-formed texts the scanner reads itself; faults, and the texts the library reads
    // by rules of its own (a number that underflows, a NUL byte, which it takes for the
    // end), are left to it.
    const struct {
        const char* what;
        // Texts with a NUL byte inside need an explicit length, as in '[1]\0' with 4, or the
        // string would end before it.
        std::string text;
        // Whether the scanner reads the text itself. Numbers beyond 64 bits are read, and must
        // become the same kind of number as in the library. In the comments case the \r after '//
        // head' has to end the comment, or the opening brace would be swallowed. The UTF-8 cases
        // go up to U+10FFFF and leave out the surrogates, which are refused both as bytes and as
        // unpaired escapes.
        bool scanned;
    } cases[] = {
        {"integers", "[0, -0, 7, -7, 18446744073709551615, -9223372036854775808]", true},
        {"integers beyond 64 bits", "[18446744073709551616, -9223372036854775809, 123456789012345678901234567890]", true},
        {"fractions and exponents", "[0.5, -0.0, 1e2, 1E-2, 2.5e+3, 4.9e-324, 1.7976931348623157e308]", true},
        {"a number that underflows", "[1e-400]", false},
        {"a number beyond a double", "[1e999]", false},
        {"a leading zero", "[01]", false},
        {"a sign alone", "[-]", false},
        {"a bare point", "[1.]", false},
        {"a bare exponent", "[1e+]", false},
        {"escapes", R"(["\" \\ \/ \b \f \n \r \t", "\u00e9\u4E2D", "\ud83d\ude00", "\u0000"])", true},
        {"a lone high surrogate", R"(["\ud83d"])", false},
        {"a lone low surrogate", R"(["\ude00"])", false},
        {"a surrogate pair out of order", R"(["\ude00\ud83d"])", false},
        {"a bad escape", R"(["\x41"])", false},
        {"UTF-8 at the edges of each length", "[\"\xC2\x80 \xDF\xBF \xE0\xA0\x80 \xED\x9F\xBF \xEE\x80\x80 \xF0\x90\x80\x80 \xF4\x8F\xBF\xBF\"]", true},
        {"an overlong form", "[\"\xC0\x80\"]", false},
        {"an encoded surrogate", "[\"\xED\xA0\x80\"]", false},
        {"past U+10FFFF", "[\"\xF4\x90\x80\x80\"]", false},
        {"a cut sequence", "[\"\xE4\xB8\"]", false},
        {"a control character", "[\"a\tb\"]", false},
        {"comments", "// head\r{ /* a */ \"a\" /**/ : /***/ 1 // one\n, \"b\": [ /* x */ ] }\n// end", true},
        {"a comment left open", "[1] /* open", false},
        {"a lone slash", "[1] /", false},
        {"a byte order mark", "\xEF\xBB\xBF{\"a\": 1}", true},
        {"half a byte order mark", "\xEF\xBB{}", false},
        {"literals", "[true, false, null]", true},
        {"a cut literal", "[tru]", false},
        {"a literal run on", "[truex]", false},
        {"keys given twice", R"({"a": 1, "b": 2, "a": 3})", true},
        {"empty containers", R"({"a": {}, "b": [], "c": [{}, []]})", true},
        {"blanks everywhere", " {\t\"a\"\r\n:\n[ 1 ,\t2 ] , \"b\" : { } }\n", true},
        {"a trailing comma", "[1, 2,]", false},
        {"a missing colon", R"({"a" 1})", false},
        {"a key that is not a string", "{1: 2}", false},
        {"text after the value", "{} {}", false},
        {"a NUL byte", std::string("[1]\0", 4), false},
        {"only blanks", " \n\t ", false},
        {"a scalar alone", " \"text\" ", true},
    };
    for (const auto& c : cases) {
        // The first check compares the documents; the second makes sure that giving up happens
        // exactly where the table says.
        ExpectScannedAsTheLibraryReadsIt(c.text, c.what);
        EXPECT_EQ(Scanned(c.text).has_value(), c.scanned) << c.what;
    }
}

TEST(JsonScannerTest, DamagedContentIsReadAsTheLibraryReadsItOrLeftToIt) {
    // Each content file, damaged a few bytes at a time: a byte changed, cut or doubled.
    std::mt19937 random(20240611);
    // Replacement bytes come from this set: JSON punctuation, characters of numbers and comments,
    // and bytes of multi-byte UTF-8 sequences. They are more likely to hit a rule of the grammar
    // than arbitrary bytes.
    const std::string marks = "{}[]\",:\\/*-+.eE0123456789 \n\xC3\xA9\xED\xF0u";
    std::size_t read = 0, tried = 0;
    for (const auto& file : JsonFilesUnder(testing_support::DemoContent())) {
        const std::string original = testing_support::ReadBytes(file);
        if (original.empty()) continue;
        for (int round = 0; round < 100; ++round, ++tried) {
            std::string text = original;
            // Rounds take one, two and three damages in turn, each applied to the result of the
            // one before.
            for (int damage = 0; damage < 1 + round % 3; ++damage) {
                const std::size_t at = random() % text.size();
                switch (random() % 3) {
                    case 0: text[at] = marks[random() % marks.size()]; break;
                    // One to four bytes are removed; near the end, erase takes only what is left.
                    case 1: text.erase(at, 1 + random() % 4); break;
                    default: text.insert(at, 1, text[at]); break;
                }
                // An empty text would make the next random() % text.size() divide by zero.
                if (text.empty()) text = "x";
            }
            ExpectScannedAsTheLibraryReadsIt(text, file.string() + " damaged");
            if (Scanned(text)) ++read;
        }
    }
    EXPECT_GT(tried, 2000u);
    // More than one text in twenty must be read, so for 3000 tries over 150. A scanner that always
    // gave up would pass the comparisons but fail here.
    EXPECT_GT(read, tried / 20) << "some damage leaves well-formed text, which the scanner must read right";
}

}  // namespace
