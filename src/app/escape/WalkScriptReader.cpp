/*
 * Turns a script file and the fragments it includes into one WalkScript. Read fixes the folder
 * that files may come from, and Parse hands each text to ParseWalkText with a callback into
 * Include, which checks the named file and calls Parse again, so nesting is plain recursion. Steps
 * refer to their file by index, and script.files (names for messages) and m_Real (resolved paths)
 * share that index, so both must grow together. Data folders are resolved last, over the finished
 * list of steps.
 */
#include "WalkScriptReader.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "WalkVerbs.h"
#include "engine/core/Log.h"

namespace escape_player {
namespace fs = std::filesystem;
namespace {

using engine::Str;

constexpr std::uintmax_t kMaxFileBytes = 1 << 20;
// A file included many times over (each fragment including the next twice) grows without
// a cycle; these bound the work.
constexpr std::size_t kMaxReads = 10000;
constexpr std::size_t kMaxSteps = 100000;
constexpr std::string_view kFragmentExtension = ".steps";

// Compares whole path components, so "/c/Walk2/a" is not inside "/c/Walk". Both paths must already
// be resolved, because ".." and links are not interpreted here. The second test accepts a folder
// written with a trailing separator, whose last component is empty.
bool IsInside(const fs::path& path, const fs::path& folder) {
    auto [inFolder, inPath] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return inFolder == folder.end() || (std::next(inFolder) == folder.end() && inFolder->empty());
}

bool ReadText(const fs::path& file, std::string& text, std::string& why) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        why = fs::exists(file, ec) ? "it is not a regular file" : "there is no such file";
        return false;
    }
    // On an error file_size returns the largest uintmax_t, so a file whose size cannot be read is
    // refused here as well.
    if (fs::file_size(file, ec) > kMaxFileBytes) {
        why = "it is larger than 1 MiB";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // An empty file counts as read and gives an empty text.
    if (in.is_open() && !in.bad()) return true;
    why = "it cannot be read";
    return false;
}

}  // namespace

WalkScript WalkScriptReader::Read(const fs::path& file, std::vector<std::string>& errors) {
    WalkScript script;
    // Takes index 0 before anything can fail, so even an unreadable script comes back with its
    // name and no steps.
    script.files.push_back(file.string());
    std::string text;
    std::string why;
    if (!ReadText(file, text, why)) {
        errors.push_back(Str("escape: cannot read the script ", file.string(), ": ", why));
        return script;
    }
    std::error_code ec;
    const fs::path real = fs::weakly_canonical(file, ec);
    const fs::path walkthroughs = fs::weakly_canonical(m_ContentRoot / "Walkthroughs", ec);
    // A script in Walkthroughs/rooms may therefore include "../shared.steps", while one outside
    // Walkthroughs may not climb above its own folder.
    m_Folder = IsInside(real, walkthroughs) ? walkthroughs : real.parent_path();
    // Starts the per-script state afresh, so that one reader can read several scripts in turn;
    // m_Real[0] matches script.files[0].
    m_Real = {real};
    m_Open.clear();
    m_Reads = 0;
    Parse(text, 0, script, errors);
    ResolveDataFolders(script, errors);
    CheckWalkStart(script, errors);
    return script;
}

// Keeps `file` on m_Open only while its text is parsed. Two includes of one fragment, one after
// the other, are therefore fine, and only a nested repeat is a cycle.
void WalkScriptReader::Parse(const std::string& text, std::size_t file, WalkScript& script, std::vector<std::string>& errors) {
    m_Open.push_back(file);
    ParseWalkText(text, file, script, errors,
                  [this](const WalkStep& step, WalkScript& into, std::vector<std::string>& found) { Include(step, into, found); });
    m_Open.pop_back();
}

bool WalkScriptReader::Resolve(std::size_t file, const std::string& name, fs::path& real, std::string& error) const {
    const fs::path written(name);
    if (written.is_absolute()) {
        error = Str("'", name, "' is a full path; name it relative to this file");
        return false;
    }
    std::error_code ec;
    // Links and ".." are resolved before the folder check, so it judges where the file really is.
    // A missing file still passes, and the caller reports it.
    real = fs::weakly_canonical(m_Real[file].parent_path() / written, ec);
    if (ec || !IsInside(real, m_Folder)) {
        error = Str("'", name, "' leaves the script's folder ", m_Folder.string());
        return false;
    }
    return true;
}

// Each check that fails adds one error and returns before files or m_Real change, which keeps
// their indexes aligned.
void WalkScriptReader::Include(const WalkStep& step, WalkScript& script, std::vector<std::string>& errors) {
    const std::string& name = step.args[0];
    auto fail = [&](const std::string& why) { errors.push_back(Str(script.Where(step), ": include ", why)); };
    if (!name.ends_with(kFragmentExtension)) {
        return fail(Str("wants a fragment ending in ", kFragmentExtension, " (a file of steps that is not played on its own), found '", name, "'"));
    }
    fs::path real;
    std::string why;
    if (!Resolve(step.file, name, real, why)) return fail(why);
    // Compares resolved paths, so another spelling of an open file is still found. If x.steps
    // includes y.steps and that includes x.steps, the message ends "x.steps -> y.steps ->
    // x.steps".
    const auto open = std::find_if(m_Open.begin(), m_Open.end(), [&](std::size_t file) { return m_Real[file] == real; });
    if (open != m_Open.end()) {
        std::string chain;
        for (auto it = open; it != m_Open.end(); ++it) chain += script.files[*it] + " -> ";
        return fail(Str("'", name, "' would read a file that includes it: ", chain, script.files[*open]));
    }
    // The 10000th include is still read and the 10001st is refused. Steps are counted only here,
    // between files.
    if (++m_Reads > kMaxReads || script.steps.size() > kMaxSteps) {
        return fail(Str("'", name, "' goes beyond ", kMaxReads, " included files or ", kMaxSteps, " steps"));
    }
    std::string text;
    // The name for messages follows the path as written: "../b.steps" in "walk/rooms/a.steps"
    // shows as "walk/b.steps".
    const std::string shown = (fs::path(script.files[step.file]).parent_path() / name).lexically_normal().string();
    if (!ReadText(real, text, why)) return fail(Str("cannot read ", shown, ": ", why));
    script.files.push_back(shown);
    m_Real.push_back(real);
    Parse(text, script.files.size() - 1, script, errors);
}

void WalkScriptReader::ResolveDataFolders(WalkScript& script, std::vector<std::string>& errors) const {
    for (WalkStep& step : script.steps) {
        // The text must match the verb's row in WalkVerbs().
        if (step.verb->name != "start data") continue;
        fs::path real;
        std::string why;
        std::error_code ec;
        if (!Resolve(step.file, step.args[0], real, why)) {
            errors.push_back(Str(script.Where(step), ": start data ", why));
        } else if (!fs::is_directory(real, ec)) {
            errors.push_back(Str(script.Where(step), ": start data wants a prepared data folder, found no folder '", step.args[0], "'"));
        } else {
            // StartData uses this argument directly as the folder to copy from, so it must no
            // longer depend on the including file.
            step.args[0] = real.string();
        }
    }
}

}  // namespace escape_player
