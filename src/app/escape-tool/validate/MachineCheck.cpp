#include "app/escape-tool/validate/MachineCheck.h"

#include <set>

#include "app/escape-tool/validate/TableIds.h"

namespace escape_tool {
using engine::Json;
namespace {

// Events the engine and the system send by themselves rather than content naming them.
const std::set<std::string> kSystemEvents = {"FINISHED"};

// The keys whose strings are not events something sends: names of states, objects and
// machines, and the events that transitions wait for.
bool NamesNoEvent(const std::string& key) { return key == "event" || key == "to" || key == "name" || key == "startState"; }

// Events are sent by actions and components of scenes and templates, and by animation
// clips' events (SendEvent with a string).
std::set<std::string> SentEvents(const ContentIndex& index) {
    std::set<std::string> sent = kSystemEvents;
    auto collect = [&sent](const Json& document) {
        ContentIndex::Walk(document, [&](const Json& value, const std::string&, const std::string& key) {
            if (value.is_string() && !NamesNoEvent(key)) sent.insert(value.get<std::string>());
        });
    };
    for (const ContentFile& file : index.Files()) collect(file.document);
    std::error_code ec;
    for (std::filesystem::recursive_directory_iterator it(index.Root() / "Animations", ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() != ".anim") continue;
        if (const auto clip = engine::LoadJsonFile(it->path())) collect(*clip);
    }
    return sent;
}

// The object an action points at: a name or a path (its last part), or the action's own
// object when it names none; empty when a variable or a reference by component decides.
std::string TargetName(const Json& target, const std::string& self) {
    if (target.is_null()) return self;
    const Json* named = &target;
    if (target.is_object() && target.contains("object")) named = &target["object"];
    if (target.is_object() && target.contains("gameObject")) named = &target["gameObject"];
    if (!named->is_string()) return {};
    const std::string path = named->get<std::string>();
    return path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
}

// The state an action asks of another machine, and which object's machine.
bool AsksForState(const Json& action, const std::string& self, std::string& object, std::string& state, std::string& field) {
    if (!action.is_object()) return false;
    const std::string type = FieldText(action, "type");
    auto text = [&](const char* key) { return action.contains(key) ? CellText(action[key]) : std::string(); };
    auto member = [&](const char* key) { return action.contains(key) ? action[key] : Json(); };
    if (type == "WaitForFsmState") {
        object = TargetName(member("gameObject"), self), state = text("stateName"), field = "stateName";
    } else if (type == "LMFsmChangeState") {
        object = TargetName(member("FsmComponent"), self), state = text("StateName"), field = "StateName";
    } else if (type == "SendMessage" && text("method") == "SetState") {
        // The argument is a constant string or a typed value ({"type": "string", "value": ...}).
        const Json argument = member("argument");
        state = argument.is_object() && argument.contains("value") ? CellText(argument["value"]) : CellText(argument);
        object = TargetName(member("gameObject"), self), field = "argument";
    } else {
        return false;
    }
    return !object.empty() && !state.empty();
}

void CheckStatesAskedFor(const ContentFile& file, Findings& findings) {
    for (const MachineInfo& machine : file.machines) {
        if (machine.file != file.file) continue;
        ContentIndex::Walk(*machine.fsm, [&](const Json& value, const std::string& path, const std::string& key) {
            if (key != "actions") return;
            std::string object, state, field;
            if (!AsksForState(value, machine.object, object, state, field)) return;
            bool objectFound = false;
            for (const MachineInfo& other : file.machines) {
                if (other.object != object) continue;
                objectFound = true;
                if (other.states.contains(state)) return;
            }
            // A machine of another scene or one made at run time is not this file's to know.
            if (!objectFound) return;
            findings.Add(file.file, machine.path + "." + path + "." + field, "the machine of '" + object + "' has no state '" + state + "'");
        });
    }
}

void CheckEventsSent(const ContentFile& file, const std::set<std::string>& sent, Findings& findings) {
    for (const MachineInfo& machine : file.machines) {
        if (machine.file != file.file) continue;
        ContentIndex::Walk(*machine.fsm, [&](const Json& value, const std::string& path, const std::string& key) {
            if (key != "event" || !value.is_string() || sent.contains(value.get<std::string>())) return;
            findings.Add(file.file, machine.path + "." + path,
                         "the event '" + value.get<std::string>() + "' is waited for and nothing sends it");
        });
    }
}

}  // namespace

void MachineCheck::Run(const ContentIndex& index, Findings& findings) {
    const std::set<std::string> sent = SentEvents(index);
    for (const ContentFile& file : index.Files()) {
        CheckStatesAskedFor(file, findings);
        CheckEventsSent(file, sent, findings);
    }
}

}  // namespace escape_tool
