/*
 * Reads a save file into a JSON document and looks up values in it by path. Read checks the name,
 * loads the bytes, deciphers them and parses the text, and the first step to fail ends it with its
 * own message. At splits a path into steps and follows them from the document's root. Both report
 * failure in their result.
 */
#include "drive/SaveRecord.h"

#include <charconv>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "framework/NBEncrypt.h"
#include "framework/NBSaveData.h"

namespace escape_drive {
namespace {

using engine::Str;
using engine::drive::Outcome;

// One step of a path: a member name, or an index when `name` is empty.
struct PathStep {
    // A view into the path given to SplitPath, so that text must outlive the steps.
    std::string_view name;
    std::size_t index = 0;
};

// Example: "$.bag[0].id" and "bag[0].id" both give the steps bag, index 0 and id. On false, steps
// may already hold the parts read so far.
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
            // Refuses "[]", "[-1]", "[1x]" and an index too large for size_t.
            if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return false;
            steps.push_back(step);
            path.remove_prefix(close + 1);
        } else {
            const std::size_t stop = path.find_first_of(".[");
            // A name may not be empty, so ".a" and "a..b" are refused.
            if (stop == 0) return false;
            steps.push_back({path.substr(0, stop)});
            path.remove_prefix(stop == std::string_view::npos ? path.size() : stop);
        }
        if (path.starts_with('.')) {
            path.remove_prefix(1);
            // A dot must be followed by something: "bag." is no path.
            if (path.empty()) return false;
        }
    }
    return true;
}

}  // namespace

Result<SaveRecord> SaveRecord::Read(const std::filesystem::path& folder, std::string_view name, std::string_view key) {
    // Checked before the join, because joining an absolute path would drop the folder altogether.
    if (!Nimbo::NBSaveData::IsPlainFileName(name)) return Outcome::Failure(Str("'", name, "' is not a save file's name"));
    const std::filesystem::path file = folder / std::string(name);
    // Binary mode keeps the enciphered bytes as they are, with no line-end conversion.
    std::ifstream in(file, std::ios::binary);
    if (!in) return Outcome::Failure(Str("no ", name, " in ", folder.string()));
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto plain = Nimbo::NBEncrypt::DecryptToString(Nimbo::NBEncrypt::AsBytes(bytes), key);
    if (!plain) return Outcome::Failure(Str(name, " does not decipher with the game's key"));
    SaveRecord record;
    // The false turns off exceptions: bad text gives a discarded value, which the next line tests.
    record.m_Document = nlohmann::ordered_json::parse(*plain, nullptr, false);
    if (record.m_Document.is_discarded()) return Outcome::Failure(Str(name, " deciphers but does not hold JSON"));
    return record;
}

Result<nlohmann::ordered_json> SaveRecord::At(std::string_view path) const {
    std::vector<PathStep> steps;
    if (!SplitPath(path, steps)) return Outcome::Failure(Str("'", path, "' is not a path such as answerData.curAnswer or bag[0].id"));
    // The walk moves a pointer and copies nothing; only the value found is copied on return, so it
    // can outlive the record.
    const nlohmann::ordered_json* at = &m_Document;
    // The part of the path followed so far, for the messages: "bag[2].id" on a bag of two gives
    // "no [2] in bag (2 entries)".
    std::string walked;
    for (const PathStep& step : steps) {
        if (step.name.empty()) {
            if (!at->is_array() || step.index >= at->size()) {
                return Outcome::Failure(Str("no [", step.index, "] in ", walked.empty() ? "the record" : walked, " (",
                                            at->is_array() ? Str(at->size(), " entries") : std::string("not a list"), ")"));
            }
            at = &(*at)[step.index];
            walked += Str("[", step.index, "]");
        } else {
            const auto member = at->is_object() ? at->find(std::string(step.name)) : at->end();
            // A value that is not an object has no members, so it fails with the same message as a
            // missing name.
            if (!at->is_object() || member == at->end()) {
                return Outcome::Failure(Str("no ", step.name, " in ", walked.empty() ? "the record" : walked));
            }
            at = &*member;
            walked += (walked.empty() ? "" : ".") + std::string(step.name);
        }
    }
    return *at;
}

}  // namespace escape_drive
