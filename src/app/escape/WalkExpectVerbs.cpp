// The verbs that check what the game shows and what it saved.
#include <algorithm>

#include "GameSession.h"
#include "WalkScript.h"
#include "WalkVerbs.h"
#include "drive/SaveRecord.h"
#include "engine/bridge/BridgeModule.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/drive/Inspect.h"
#include "engine/drive/TargetKinds.h"
#include "engine/drive/TargetLookup.h"

namespace escape_player::walk_verbs {
namespace {

using engine::Str;
using engine::drive::Outcome;
using engine::drive::Result;

// The save file that ExpectSave reads, also named in its messages.
constexpr const char* kProgressFile = "UserData.Qiro";

// Puts one space between the words. An empty list gives an empty string, which is why ExpectBag
// words the empty bag itself.
std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

// The object of an expectation, or "expected <what>, found no object ...".
Result<engine::GameObject*> Find(std::string_view target, std::string_view what) {
    Result<engine::GameObject*> object = engine::drive::FindTarget(target);
    if (!object) return Expected(what, object.ToOutcome());
    return object;
}

// Shared by ExpectActive and ExpectInactive. A target that cannot be found fails both of them, so
// an object that is gone does not count as inactive here; ExpectHidden is the check that accepts
// it.
Outcome ExpectActiveAs(const WalkStep& step, bool active) {
    const std::string what = Str(step.args[0], active ? " active" : " inactive");
    const auto object = Find(step.args[0], what);
    if (!object) return object.ToOutcome();
    if ((*object)->IsActiveInHierarchy() == active) return Outcome::Success();
    return Outcome::Failure(Str("expected ", what, ", found it ", active ? "inactive" : "active"));
}

// A value as a script writes it: JSON when it reads as JSON (3, true, "text", [1, 2]),
// else the words as a string.
nlohmann::ordered_json ScriptValue(const std::string& text) {
    // With exceptions turned off, text that is not JSON comes back as a discarded value instead of
    // throwing. So 3 becomes a number, while a bare word such as open becomes the string "open".
    nlohmann::ordered_json value = nlohmann::ordered_json::parse(text, nullptr, false);
    return value.is_discarded() ? nlohmann::ordered_json(text) : value;
}

}  // namespace

// Compares at once and runs no frames, so a scene still on its way fails; WaitScene is the verb
// that gives it time.
Outcome ExpectScene(WalkContext&, const WalkStep& step) {
    const std::string& active = engine::SceneManager::GetActiveScene().GetName();
    if (active == step.args[0]) return Outcome::Success();
    return Outcome::Failure(Str("expected scene ", step.args[0], ", found scene ", active));
}

Outcome ExpectState(WalkContext&, const WalkStep& step) {
    const std::string what = Str(step.args[0], " in state ", step.args[1]);
    const Result<std::string> state = engine::drive::ActiveStateOf(step.args[0]);
    if (!state) return Expected(what, state.ToOutcome());
    if (*state == step.args[1]) return Outcome::Success();
    // An empty name is a successful lookup of a machine that has no state yet. It gets words of
    // its own, else the message would end after "found".
    return Outcome::Failure(Str("expected ", what, ", found ", state->empty() ? "its machine not started yet" : *state));
}

Outcome ExpectActive(WalkContext&, const WalkStep& step) { return ExpectActiveAs(step, true); }

Outcome ExpectInactive(WalkContext&, const WalkStep& step) { return ExpectActiveAs(step, false); }

// The whole text must match exactly, with its case and spaces; part of it is not enough.
Outcome ExpectText(WalkContext&, const WalkStep& step) {
    const std::string what = Str(step.args[0], " to show \"", step.args[1], "\"");
    const auto object = Find(step.args[0], what);
    if (!object) return object.ToOutcome();
    const Result<std::string> text = engine::drive::TextOf(**object);
    if (!text) return Expected(what, text.ToOutcome());
    if (*text == step.args[1]) return Outcome::Success();
    return Outcome::Failure(Str("expected ", what, ", found \"", *text, "\""));
}

// A lookup that fails counts as hidden, as does an object that is inactive. ExpectInactive differs
// in that it insists on finding the object.
Outcome ExpectHidden(WalkContext&, const WalkStep& step) {
    const Result<engine::GameObject*> object = engine::drive::FindTarget(step.args[0]);
    if (!object || !(*object)->IsActiveInHierarchy()) return Outcome::Success();
    return Outcome::Failure(Str("expected ", step.args[0], " not on the screen, found it shown"));
}

// Looks at the top box alone, so a matching box beneath another one does not count. A game without
// a bridge module gives the same "none open" message as one with no box.
Outcome ExpectDialog(WalkContext&, const WalkStep& step) {
    const std::string& message = step.args[0];
    engine::BridgeModule* platform = engine::BridgeModule::Current();
    const engine::DesktopDialogPlugin::Box* box = platform ? platform->GetDialogPlugin().GetTop() : nullptr;
    if (!box) return Outcome::Failure(Str("expected a dialog box saying \"", message, "\", found none open"));
    if (box->message != message) return Outcome::Failure(Str("expected a dialog box saying \"", message, "\", found \"", box->message, "\""));
    return Outcome::Success();
}

// The ids must match as a whole, whatever their order: each item held has to be listed, and an id
// listed twice must be held twice. Without arguments the bag has to be empty.
Outcome ExpectBag(WalkContext&, const WalkStep& step) {
    const std::string what = step.args.empty() ? std::string("the bag empty") : "the bag to hold " + Joined(step.args);
    const auto bag = engine::drive::TargetKinds::Require("bag");
    if (!bag) return Expected(what, bag.ToOutcome());
    // "4001x3": the item and its pile; a bare id leaves the pile unchecked.
    std::vector<std::string> wanted;
    // Set once any word gives a pile. It does not affect the check, only whether the failure
    // message shows piles.
    bool counted = false;
    for (const std::string& word : step.args) {
        const std::size_t times = word.find('x');
        counted = counted || times != std::string::npos;
        // Without an 'x' the position is npos, and substr then keeps the whole word.
        wanted.push_back(word.substr(0, times));
    }
    std::vector<std::string> held = (*bag)->Ids();
    std::sort(held.begin(), held.end());
    std::sort(wanted.begin(), wanted.end());
    bool same = held == wanted;
    // Piles are compared only once the ids agree. For "4001x3" the text after the 'x', "3", is
    // compared with the count of 4001 written as text, so "03" would not match a pile of three.
    for (std::size_t i = 0; same && i < step.args.size(); ++i) {
        const std::size_t times = step.args[i].find('x');
        if (times == std::string::npos) continue;
        same = step.args[i].substr(times + 1) == std::to_string((*bag)->Count(step.args[i].substr(0, times)));
    }
    if (same) return Outcome::Success();
    // Asked for again because `held` was sorted for the comparison; the message keeps the order in
    // which the bag gives its ids.
    std::vector<std::string> found = (*bag)->Ids();
    if (counted) {
        // One word with a pile makes every item found show its own, as in "4001x2 4002x1".
        for (std::string& id : found) id += "x" + std::to_string((*bag)->Count(id));
    }
    return Outcome::Failure(Str("expected ", what, ", found ", found.empty() ? std::string("it empty") : Joined(found)));
}

// Checks the record read for the game's data folder, not the live objects of the scene. An
// unreadable record, a missing entry and a different value all report the same expectation, each
// with its own finding.
Outcome ExpectSave(WalkContext& context, const WalkStep& step) {
    const std::string what = Str(kProgressFile, " ", step.args[0], " = ", step.args[1]);
    const auto record = escape_drive::SaveRecord::Read(context.game.DataPath(), kProgressFile, engine::Application::GetIdentifier());
    if (!record) return Expected(what, record.ToOutcome());
    const auto value = record->At(step.args[0]);
    if (!value) return Expected(what, value.ToOutcome());
    // Compared as JSON values, so the type counts: a script's 3 does not match a saved string "3".
    if (*value == ScriptValue(step.args[1])) return Outcome::Success();
    return Outcome::Failure(Str("expected ", what, ", found ", value->dump()));
}

}  // namespace escape_player::walk_verbs
