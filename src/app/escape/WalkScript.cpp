/*
 * Turns script text into checked steps, each tied to a verb of the table and to its file and line.
 * ParseWalkText cuts the text into lines, drops comments, splits the rest into words and lets
 * ParseCommand match them to a verb and its argument kinds. Bad lines become messages and parsing
 * goes on, so one pass gathers the errors of the whole text. Included files are handed to a
 * callback at the point where they stand, which keeps the steps in playing order. CheckWalkStart
 * looks at the order across files, so it needs the finished list of steps.
 */
#include "WalkScript.h"

#include <cctype>

#include "WalkVerbs.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace escape_player {
namespace {

using engine::Str;

// A view into the line, valid only while the script's text is. The offset lets ParseCommand go
// back to the line for text whose spacing matters.
struct Token {
    std::string_view text;
    std::size_t offset;  // in the line
};

// Splits at white space and pays no heed to quotes: "hold  door 2" gives words at offsets 0, 6 and
// 11. The casts are needed because isspace is undefined for negative values, which the bytes of
// non-ASCII text can be.
std::vector<Token> Split(std::string_view line) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        const std::size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        // Trailing spaces leave an empty stretch at the end of the line, which is no word.
        if (i > start) tokens.push_back({line.substr(start, i - start), start});
    }
    return tokens;
}

// The line up to a comment: a '#' that starts a word outside "quotes".
std::string_view WithoutComment(std::string_view line) {
    // Each quote mark flips this, so after an unclosed one a '#' no longer starts a comment.
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        // In "tap door#2" the '#' belongs to the word and stays; in "tap door # open" it follows a
        // space and the line ends before it.
        const bool wordStart = i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1]));
        if (line[i] == '#' && wordStart && !quoted) return line.substr(0, i);
    }
    return line;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// The placeholder of argument `index` in a verb's usage ("hold TARGET SECONDS": 1 is SECONDS).
std::string_view Placeholder(const WalkVerb& verb, std::size_t index) {
    // The usage repeats the verb's name, so its words are skipped first: for a two-word verb,
    // argument 0 is the third word. A usage with too few words gives "ARGUMENT".
    const std::vector<Token> words = Split(verb.usage);
    const std::size_t at = Split(verb.name).size() + index;
    return at < words.size() ? words[at].text : std::string_view("ARGUMENT");
}

// Names an argument in an error message. Kinds without a phrase of their own use the placeholder
// in lower case, so FILE reads "a file".
std::string Noun(const WalkVerb& verb, std::size_t index) {
    switch (verb.args[index]) {
        case WalkArg::Target: return "a target";
        case WalkArg::Locale: return "a locale";
        case WalkArg::Seconds:
        case WalkArg::OptionalSeconds: return "a number of seconds";
        default: break;
    }
    std::string noun(Placeholder(verb, index));
    for (char& c : noun) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "a " + noun;
}

// The pointer leads into the WalkVerbs table and is kept in each step, so the table has to outlive
// the scripts.
const WalkVerb* FindVerb(std::string_view name) {
    for (const WalkVerb& verb : WalkVerbs()) {
        if (verb.name == name) return &verb;
    }
    return nullptr;
}

// Why a line's first word is no verb: a family's choices ("expect" wants "scene", ...)
// or the list of verbs.
std::string UnknownVerb(const std::vector<Token>& tokens) {
    // The trailing space limits the match to whole first words, and its length is what is cut off
    // to leave the choices.
    const std::string family = std::string(tokens[0].text) + " ";
    std::string choices;
    for (const WalkVerb& verb : WalkVerbs()) {
        if (verb.name.starts_with(family)) choices += (choices.empty() ? "" : ", ") + std::string(verb.name.substr(family.size()));
    }
    if (!choices.empty()) {
        return tokens.size() < 2 ? Str(tokens[0].text, " needs what: ", choices)
                                 : Str("unknown verb '", tokens[0].text, " ", tokens[1].text, "'; after ", tokens[0].text, " comes one of: ", choices);
    }
    std::string verbs;
    for (const WalkVerb& verb : WalkVerbs()) verbs += (verbs.empty() ? "" : ", ") + std::string(verb.name);
    return Str("unknown verb '", tokens[0].text, "'; the verbs are: ", verbs);
}

// The step of one command, or the reason it is none.
bool ParseCommand(std::string_view line, const std::vector<Token>& tokens, WalkStep& step, std::string& error) {
    // Index of the first word not used yet. A two-word name is tried before a one-word name, else
    // a verb that shares the first word would take the second as its argument.
    std::size_t next = 1;
    if (tokens.size() >= 2) {
        step.verb = FindVerb(Str(tokens[0].text, " ", tokens[1].text));
        if (step.verb) next = 2;
    }
    if (!step.verb) step.verb = FindVerb(tokens[0].text);
    if (!step.verb) {
        error = UnknownVerb(tokens);
        return false;
    }
    const WalkVerb& verb = *step.verb;
    for (std::size_t i = 0; i < verb.args.size(); ++i) {
        const WalkArg kind = verb.args[i];
        // Takes whatever is left, even nothing, so this kind never fails for want of words.
        if (kind == WalkArg::Words) {
            for (; next < tokens.size(); ++next) step.args.emplace_back(tokens[next].text);
            continue;
        }
        if (next >= tokens.size()) {
            // Nothing is stored for it, so `args` ends up shorter and the verb falls back on its
            // own default.
            if (kind == WalkArg::OptionalSeconds) continue;
            error = Str(verb.name, " needs ", Noun(verb, i), " (", verb.usage, ")");
            return false;
        }
        const Token& token = tokens[next];
        if (kind == WalkArg::Text) {
            // Taken from the line rather than from the words, so that runs of spaces inside the
            // text survive. It uses up the rest of the line.
            std::string_view text = Trim(line.substr(token.offset));
            // Removes one outer pair of quotes. The size check keeps a lone quote mark as it is,
            // while "" becomes an empty text.
            if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
            step.args.emplace_back(text);
            next = tokens.size();
            continue;
        }
        float seconds = 0;
        // The number is parsed only to check it; the step keeps the word, as it does for a locale.
        if ((kind == WalkArg::Seconds || kind == WalkArg::OptionalSeconds) && !ParseSeconds(token.text, seconds)) {
            error = Str(verb.name, " wants ", Noun(verb, i), " such as 1.5, found '", token.text, "' (", verb.usage, ")");
            return false;
        }
        if (kind == WalkArg::Locale && engine::ParseSystemLanguage(token.text) == engine::SystemLanguage::Unknown) {
            error = Str(verb.name, " wants a locale such as en or zh_CN, found '", token.text, "'");
            return false;
        }
        step.args.emplace_back(token.text);
        ++next;
    }
    if (next < tokens.size()) {
        error = Str("too many words for ", verb.name, ": '", Trim(line.substr(tokens[next].offset)), "' is left over (", verb.usage, ")");
        return false;
    }
    return true;
}

}  // namespace

std::string WalkScript::Where(const WalkStep& step) const { return Str(files[step.file], ":", step.line); }

// `file` must already be an index into script.files, since the messages look up its name there.
// The steps copy their arguments, so they do not depend on `text` afterwards.
void ParseWalkText(std::string_view text, std::size_t file, WalkScript& script, std::vector<std::string>& errors,
                   const WalkInclude& include) {
    int number = 0;
    while (!text.empty()) {
        // A last line without a newline gives npos: substr then takes all that is left, and the
        // text is emptied, which ends the loop.
        const std::size_t end = text.find('\n');
        const std::string_view line = WithoutComment(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Counted before empty lines are skipped, so the numbers match the file.
        ++number;
        const std::vector<Token> tokens = Split(line);
        if (tokens.empty()) continue;
        WalkStep step;
        step.line = number;
        step.file = file;
        std::string error;
        // A verb without a `run` function is an include. It is handed over at once, not stored, so
        // the steps it adds land between those before and after it.
        if (!ParseCommand(line, tokens, step, error)) errors.push_back(Str(script.files[file], ":", number, ": ", error));
        else if (step.verb->run) script.steps.push_back(std::move(step));
        else include(step, script, errors);
    }
}

// Expects the steps in playing order, with includes already in place, and may add several errors
// for one step.
void CheckWalkStart(const WalkScript& script, std::vector<std::string>& errors) {
    const WalkStep* firstPlay = nullptr;
    std::vector<const WalkStep*> starts;
    for (const WalkStep& step : script.steps) {
        if (step.verb->plays) {
            if (!firstPlay) firstPlay = &step;
            continue;
        }
        if (!step.verb->name.starts_with("start ")) continue;
        if (firstPlay) {
            errors.push_back(Str(script.Where(step), ": ", step.verb->name, " sets up the first run, so it comes before every step that plays (",
                                 script.Where(*firstPlay), " plays)"));
        }
        // The same verb means the same table entry, so comparing pointers is enough. Different
        // `start` verbs may stand side by side.
        for (const WalkStep* earlier : starts) {
            if (earlier->verb == step.verb) errors.push_back(Str(script.Where(step), ": ", step.verb->name, " is given twice (first at ", script.Where(*earlier), ")"));
        }
        // Added after the comparison, so that a step is not compared with itself.
        starts.push_back(&step);
    }
}

}  // namespace escape_player
