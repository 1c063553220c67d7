/*
 * Turns an enciphered save file into a JSON document and looks up values in it by a textual path.
 * Read checks the name, loads the bytes, deciphers them and parses the text, and the first step
 * that fails ends it with its own message. At splits the whole path before it walks the document,
 * so a malformed path is told apart from a missing part. Lookups work on the parsed document and
 * do not go back to the file.
 */
#include "drive/SaveRecord.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"
#include "engine/serial/Json.h"
#include "framework/NBEncrypt.h"
#include "framework/NBSaveData.h"

namespace escape_drive {
namespace {

using engine::Str;
using engine::drive::Outcome;

// One step of a path: a member name, or an index when `name` is empty.
struct PathStep {
    std::string_view name;
    std::size_t index = 0;
};

// "bag[0].id" gives the name bag, the index 0 and the name id. The names are views into `path`, so
// the steps must not outlive its text.
bool SplitPath(std::string_view path, std::vector<PathStep>& steps) {
    if (path.starts_with("$.")) path.remove_prefix(2);
    if (path.empty()) return false;
    while (!path.empty()) {
        if (path.front() == '[') {
            const std::size_t close = path.find(']');
            if (close == std::string_view::npos) return false;
            PathStep step;
            const std::string_view digits = path.substr(1, close - 1);
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), step.index);
            // The number must fill the brackets: "[]", "[1x]", "[-1]" and an index too large for
            // size_t are refused.
            if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return false;
            steps.push_back(step);
            path.remove_prefix(close + 1);
        } else {
            const std::size_t stop = path.find_first_of(".[");
            // A leading or doubled dot would give an empty name, which PathStep reserves for
            // indices.
            if (stop == 0) return false;
            steps.push_back({path.substr(0, stop)});
            // Without a further separator the name is the rest of the path, and npos must not
            // reach remove_prefix.
            path.remove_prefix(stop == std::string_view::npos ? path.size() : stop);
        }
        if (path.starts_with('.')) {
            path.remove_prefix(1);
            // A trailing dot promises a step that is not there.
            if (path.empty()) return false;
        }
    }
    return true;
}

}  // namespace

Result<SaveRecord> SaveRecord::Read(const std::filesystem::path& folder, std::string_view name, std::string_view key) {
    // Checked before the name is joined to the folder, so a refused name is never looked up on
    // disk.
    if (!Nimbo::NBSaveData::IsPlainFileName(name)) return Outcome::Failure(Str("'", name, "' is not a save file's name"));
    const std::filesystem::path file = folder / std::string(name);
    const engine::RegularFile::Result found = engine::RegularFile::Read(file, Nimbo::NBSaveData::kMaxFileBytes);
    if (found.status == engine::RegularFile::Status::Missing) return Outcome::Failure(Str("no ", name, " in ", folder.string()));
    if (found.status != engine::RegularFile::Status::Read) return Outcome::Failure(Str(file.string(), " ", found.reason));
    const auto plain = Nimbo::NBEncrypt::DecryptToString(Nimbo::NBEncrypt::AsBytes(found.bytes), key);
    if (!plain) return Outcome::Failure(Str(name, " does not decipher with the game's key"));
    // Read as the game reads it, quietly: what the game would report it reports itself.
    const engine::JsonReport quiet = [](engine::LogLevel, std::string_view) {};
    std::optional<engine::Json> document = engine::ParseJson(*plain, name, quiet);
    if (!document) return Outcome::Failure(Str(name, " deciphers but does not hold JSON"));
    SaveRecord record;
    record.m_Document = std::move(*document);
    return record;
}

Result<nlohmann::ordered_json> SaveRecord::At(std::string_view path) const {
    std::vector<PathStep> steps;
    if (!SplitPath(path, steps)) return Outcome::Failure(Str("'", path, "' is not a path such as answerData.curAnswer or bag[0].id"));
    const nlohmann::ordered_json* at = &m_Document;
    // The part resolved so far, for messages: "bag[0].id" without an id fails with "no id in
    // bag[0]".
    std::string walked;
    for (const PathStep& step : steps) {
        if (step.name.empty()) {
            // With 2 entries, index 2 fails and the message gives the count.
            if (!at->is_array() || step.index >= at->size()) {
                return Outcome::Failure(Str("no [", step.index, "] in ", walked.empty() ? "the record" : walked, " (",
                                            at->is_array() ? Str(at->size(), " entries") : std::string("not a list"), ")"));
            }
            at = &(*at)[step.index];
            walked += Str("[", step.index, "]");
        } else {
            const auto member = at->is_object() ? at->find(std::string(step.name)) : at->end();
            if (!at->is_object() || member == at->end()) {
                return Outcome::Failure(Str("no ", step.name, " in ", walked.empty() ? "the record" : walked));
            }
            at = &*member;
            walked += (walked.empty() ? "" : ".") + std::string(step.name);
        }
    }
    // The result is a copy, independent of the record.
    return *at;
}

}  // namespace escape_drive
