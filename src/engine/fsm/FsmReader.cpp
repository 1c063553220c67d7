/*
 * Builds a state machine from its JSON node and writes a machine back in the same shape. Reading
 * runs in a fixed order: variables and events first, then a pass that creates the states by name
 * and sets their transitions aside, then a pass that adds transitions and actions, and last the
 * global transitions and the start state. That order lets an action or transition refer to a state
 * or event that stands later in the list. Errors go to the ReadContext under the place that the
 * innermost FieldScope set, and reading carries on with the next entry. Variable values have their
 * own pair of helpers, shared by the full declarations and by the overrides of existing variables.
 */
#include "engine/fsm/FsmReader.h"

#include "engine/fsm/Fsm.h"
#include "engine/fsm/FsmFieldTraits.h"
#include "engine/serial/TypeRegistry.h"

namespace engine {
namespace {

// Names the place being read in diagnostics ("fsm: state 'Open': action 1 (Wait): time")
// for the duration of a scope; afterwards the place is the machine again.
class FieldScope {
public:
    FieldScope(ReadContext& ctx, std::string place, std::string after = "fsm") : m_Ctx(ctx), m_After(std::move(after)) {
        m_Ctx.SetField(std::move(place));
    }
    // Sets the fixed text given as after, not the place that was current before. When scopes nest,
    // the end of the inner one therefore also ends the outer one's place: after "fsm: state
    // 'Closed': action 0 (Wait): time" the place is "fsm", not "fsm: state 'Closed': action 0".
    // Code that can report an error after an inner scope has closed has to open its own.
    ~FieldScope() { m_Ctx.SetField(m_After); }
    FieldScope(const FieldScope&) = delete;
    FieldScope& operator=(const FieldScope&) = delete;

private:
    ReadContext& m_Ctx;
    std::string m_After;
};

// Reports each unknown key and returns false if there was one. The callers here ignore the result,
// so a transition {"event": "Open", "to": "Opening", "when": 1} gives an error for "when" and is
// still added.
bool CheckKeys(const Json& node, std::initializer_list<std::string_view> keys, ReadContext& ctx) {
    bool ok = true;
    for (const auto& [key, value] : node.items()) {
        bool known = false;
        for (std::string_view k : keys) known |= k == key;
        if (!known) {
            ctx.Error(Str("unknown key \"", key, "\""));
            ok = false;
        }
    }
    return ok;
}

// Object kinds are read straight into the variable's storage, because a reference may be filled in
// only once the whole tree exists, and a temporary would be gone by then. The other types go
// through a local value, so a failed read leaves the variable as it was.
template <class T>
bool ReadValue(FsmVariable& variable, const Json& j, ReadContext& ctx) {
    if constexpr (std::is_same_v<T, Ref<Object>>) {
        return ReadObjectConstant(variable.Storage<T>(), j, ctx);
    } else if constexpr (std::is_same_v<T, Ref<GameObject>>) {
        return FieldTraits<T>::Read(variable.Storage<T>(), j, ctx);
    } else {
        T value{};
        if (!FieldTraits<T>::Read(value, j, ctx)) return false;
        variable.Set(std::move(value));
        return true;
    }
}

bool ReadVariableValue(FsmVariable& variable, const Json& j, ReadContext& ctx) {
    switch (variable.GetType()) {
        case FsmVarType::Int: return ReadValue<int>(variable, j, ctx);
        case FsmVarType::Float: return ReadValue<float>(variable, j, ctx);
        case FsmVarType::Bool: return ReadValue<bool>(variable, j, ctx);
        case FsmVarType::String: return ReadValue<std::string>(variable, j, ctx);
        case FsmVarType::Vector: return ReadValue<Vector3>(variable, j, ctx);
        case FsmVarType::GameObject: return ReadValue<Ref<GameObject>>(variable, j, ctx);
        case FsmVarType::Object: return ReadValue<Ref<Object>>(variable, j, ctx);
    }
    return false;
}

// The visitor runs with the type the variable holds at the moment. An object that is an asset is
// written as a resource reference, the form ReadObjectConstant accepts; a null or any other object
// fails the cast and takes the general path of its type.
Json WriteVariableValue(const FsmVariable& variable, const WriteContext& ctx) {
    return std::visit(
        [&](const auto& value) -> Json {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, Ref<Object>>) {
                if (const auto* asset = dynamic_cast<const Asset*>(value.Get())) return WriteResourceReference(*asset);
            }
            return FieldTraits<T>::Write(value, ctx);
        },
        variable.GetValue());
}

// A missing key and a value that is not text both give an empty string, so callers test only for
// empty to reject either.
std::string Text(const Json& node, const char* key) {
    const auto it = node.find(key);
    return it != node.end() && it->is_string() ? it->get<std::string>() : std::string();
}

struct PendingTransition {
    std::string event;
    std::string to;
};

// Transitions of a "transitions" list; bad entries are diagnostics and left out.
std::vector<PendingTransition> ReadTransitions(const Json& list, ReadContext& ctx) {
    std::vector<PendingTransition> out;
    if (!list.is_array()) {
        ctx.Error("transitions are an array of {\"event\", \"to\"}");
        return out;
    }
    for (const Json& entry : list) {
        // The object test has to come first, since the lookups by key are meant for objects only.
        if (!entry.is_object() || Text(entry, "event").empty() || Text(entry, "to").empty()) {
            ctx.Error("a transition is {\"event\": name, \"to\": state}");
            continue;
        }
        CheckKeys(entry, {"event", "to"}, ctx);
        out.push_back({Text(entry, "event"), Text(entry, "to")});
    }
    return out;
}

// Creates the action by its registered type name, hands it to the state and then fills its fields.
// The errors before the first field appear under the place the caller has set; where is passed as
// well, so that longer places can be built from it.
void ReadAction(FsmState& state, const Json& node, const std::string& where, ReadContext& ctx) {
    if (!node.is_object() || Text(node, "type").empty()) {
        ctx.Error("an action is an object with a \"type\" name");
        return;
    }
    const std::string typeName = Text(node, "type");
    const TypeInfo* type = TypeRegistry::Get().Find(typeName);
    if (!type || type->kind != TypeKind::Plain || !type->create) {
        ctx.Error(Str("unknown state action '", typeName, "'"));
        return;
    }
    std::unique_ptr<Reflected> created = type->create();
    // The registry creates a plain Reflected, which need not be a state action. Ownership stays
    // with created until the cast has succeeded, so an object of another type is destroyed on the
    // early return.
    auto* action = dynamic_cast<FsmStateAction*>(created.get());
    if (!action) {
        ctx.Error(Str("'", typeName, "' is not a state action"));
        return;
    }
    created.release();
    // The action joins the state before its fields are read, so one with an unknown or unreadable
    // field remains in the state with that error reported.
    state.AddAction(std::unique_ptr<FsmStateAction>(action));
    const std::string base = Str(where, " (", typeName, "): ");
    for (const auto& [key, value] : node.items()) {
        // "type" selects the class and is never looked up as a field, so a registered action field
        // of that name could not be read from content.
        if (key == "type") continue;
        FieldScope field(ctx, base + key);
        if (const FieldInfo* info = type->FindField(key)) {
            info->read(*action, value, ctx);
        } else {
            ctx.Error(Str("unknown field of ", typeName));
        }
    }
    // Runs once all keys have been handled, whatever their order, so the hook can look at several
    // fields together. It needs a scope of its own because the field scopes have set the place
    // back to "fsm".
    if (type->afterRead) {
        FieldScope field(ctx, Str(where, " (", typeName, ")"));
        type->afterRead(*action, ctx);
    }
}

}  // namespace

void FsmReader::ReadVariables(FsmVariables& variables, const Json& list, ReadContext& ctx) {
    if (!list.is_array()) {
        ctx.Error("\"variables\" is an array of {\"name\", \"type\", \"value\"}");
        return;
    }
    for (const Json& entry : list) {
        const std::string name = entry.is_object() ? Text(entry, "name") : std::string();
        const auto type = ParseFsmVarType(entry.is_object() ? Text(entry, "type") : std::string());
        if (name.empty() || !type) {
            ctx.Error("a variable is {\"name\": text, \"type\": int|float|bool|string|vector3|gameObject|object, \"value\": ...}");
            continue;
        }
        CheckKeys(entry, {"name", "type", "value"}, ctx);
        // Add gives no variable when the name is taken; the second entry is then skipped together
        // with its value.
        FsmVariable* variable = variables.Add(name, *type);
        if (!variable) {
            ctx.Error(Str("the variable '", name, "' is declared twice"));
            continue;
        }
        // With a missing or null value the variable keeps what Add gave it.
        if (auto value = entry.find("value"); value != entry.end() && !value->is_null()) {
            ReadVariableValue(*variable, *value, ctx);
        }
    }
}

// Changes existing variables only and never declares one. Unlike in ReadVariables, a null is not
// skipped here but passed on to the reader of the variable's type.
void FsmReader::ReadVariableValues(FsmVariables& variables, const Json& values, ReadContext& ctx) {
    if (!values.is_object()) {
        ctx.Error("new values of variables are an object {\"name\": value}");
        return;
    }
    for (const auto& [name, value] : values.items()) {
        if (FsmVariable* variable = variables.Find(name)) ReadVariableValue(*variable, value, ctx);
        else ctx.Error(Str("the machine has no variable '", name, "'"));
    }
}

Json FsmReader::WriteVariables(const FsmVariables& variables, const WriteContext& ctx) {
    Json out = Json::array();
    for (const auto& variable : variables.GetAll()) {
        out.push_back(Json{{"name", variable->GetName()},
                           {"type", std::string(FsmVarTypeName(variable->GetType()))},
                           {"value", WriteVariableValue(*variable, ctx)}});
    }
    return out;
}

void FsmReader::Read(Fsm& fsm, const Json& node, ReadContext& ctx) {
    // Declared first and so destroyed last: it clears the place when reading ends, while the
    // scopes inside fall back to "fsm".
    const FieldScope top(ctx, "fsm", "");
    if (!node.is_object()) {
        ctx.Error(Str("a state machine is an object, found ", JsonTypeName(node)));
        return;
    }
    CheckKeys(node, {"startState", "restartOnEnable", "events", "variables", "globalTransitions", "states"}, ctx);

    if (auto it = node.find("restartOnEnable"); it != node.end()) {
        bool restart = true;
        if (FieldTraits<bool>::Read(restart, *it, ctx)) fsm.SetRestartOnEnable(restart);
    }
    if (auto it = node.find("variables"); it != node.end()) {
        const FieldScope field(ctx, "fsm: variables");
        ReadVariables(fsm.GetVariables(), *it, ctx);
    }
    if (auto it = node.find("events"); it != node.end()) {
        const FieldScope field(ctx, "fsm: events");
        if (!it->is_array()) ctx.Error("\"events\" is an array of names");
        for (const Json& event : it->is_array() ? *it : Json::array()) {
            if (event.is_string() && !event.get<std::string>().empty()) fsm.AddEvent(event.get<std::string>());
            else ctx.Error("an event is a name");
        }
    }

    // Names first, so that actions and transitions can refer to any state or event.
    const Json noStates = Json::array();
    // noStates is a named object so that both branches are lvalues and states refers to the list
    // inside node without copying it. The contains test guards the lookup, as a const node cannot
    // create a missing key.
    const Json& states = node.contains("states") && node["states"].is_array() ? node["states"] : noStates;
    if (!node.contains("states") || !node["states"].is_array()) ctx.Error("\"states\", an array of states, is missing");
    // Both lists run parallel to states, and a rejected entry still adds a null state and an empty
    // transition list. For the names A, A, B built holds A, null, B, so index 2 still pairs B with
    // its own actions. The pointers must stay valid while further states are added.
    std::vector<FsmState*> built;
    std::vector<std::vector<PendingTransition>> transitions;
    for (std::size_t i = 0; i < states.size(); ++i) {
        const Json& state = states[i];
        const FieldScope field(ctx, Str("fsm: states[", i, "]"));
        const std::string name = state.is_object() ? Text(state, "name") : std::string();
        if (name.empty()) {
            ctx.Error("a state is an object with a \"name\"");
            built.push_back(nullptr);
            transitions.emplace_back();
            continue;
        }
        // The check asks the machine itself, so a state it already had before this call counts as
        // a duplicate too.
        if (fsm.FindState(name)) {
            ctx.Error(Str("the state '", name, "' is declared twice; the second is left out"));
            built.push_back(nullptr);
            transitions.emplace_back();
            continue;
        }
        CheckKeys(state, {"name", "actions", "transitions"}, ctx);
        built.push_back(&fsm.AddState(name));
        transitions.push_back(state.contains("transitions") ? ReadTransitions(state["transitions"], ctx)
                                                            : std::vector<PendingTransition>{});
        // Done before any action is read, because event names in actions are checked against the
        // machine's events. The event is added even if the transition is later dropped for an
        // unknown target.
        for (const PendingTransition& t : transitions.back()) fsm.AddEvent(t.event);
    }
    std::vector<PendingTransition> globals;
    if (auto it = node.find("globalTransitions"); it != node.end()) {
        const FieldScope field(ctx, "fsm: globalTransitions");
        globals = ReadTransitions(*it, ctx);
        for (const PendingTransition& t : globals) fsm.AddEvent(t.event);
    }

    // Lets action parameters find this machine's variables and events, so it has to be open before
    // the first ReadAction, and it stays open to the end of the function.
    const FsmReadScope scope(fsm);
    for (std::size_t i = 0; i < states.size(); ++i) {
        FsmState* state = built[i];
        if (!state) continue;
        const std::string where = Str("fsm: state '", state->GetName(), "'");
        for (const PendingTransition& t : transitions[i]) {
            if (fsm.FindState(t.to)) {
                state->AddTransition(t.event, t.to);
            } else {
                const FieldScope field(ctx, where + ": transitions");
                ctx.Error(Str("the transition on '", t.event, "' goes to the unknown state '", t.to, "'"));
            }
        }
        const Json& node_ = states[i];
        if (auto actions = node_.find("actions"); actions != node_.end()) {
            if (!actions->is_array()) {
                const FieldScope field(ctx, where + ": actions");
                ctx.Error("\"actions\" is an array");
                // Skips only the actions of this state; its transitions have been added above.
                continue;
            }
            for (std::size_t a = 0; a < actions->size(); ++a) {
                const FieldScope field(ctx, Str(where, ": action ", a));
                ReadAction(*state, (*actions)[a], Str(where, ": action ", a), ctx);
            }
        }
    }
    for (const PendingTransition& t : globals) {
        if (fsm.FindState(t.to)) {
            fsm.AddGlobalTransition(t.event, t.to);
        } else {
            const FieldScope field(ctx, "fsm: globalTransitions");
            ctx.Error(Str("the global transition on '", t.event, "' goes to the unknown state '", t.to, "'"));
        }
    }
    if (auto it = node.find("startState"); it != node.end()) {
        const FieldScope field(ctx, "fsm: startState");
        // A start that is not text becomes an empty name. States without a name are refused above,
        // so it ends in the same error as an unknown one.
        const std::string start = it->is_string() ? it->get<std::string>() : std::string();
        if (fsm.FindState(start)) {
            fsm.SetStartState(start);
        } else {
            ctx.Error(Str("the start state '", start, "' is not a state of the machine; it starts in its first state"));
        }
    }
}

Json FsmReader::Write(const Fsm& fsm, const WriteContext& ctx) {
    Json out = Json::object();
    out["startState"] = fsm.GetStartStateName();
    out["restartOnEnable"] = fsm.GetRestartOnEnable();
    out["events"] = fsm.GetEvents();
    out["variables"] = WriteVariables(fsm.GetVariables(), ctx);
    Json globals = Json::array();
    for (const FsmTransition& t : fsm.GetGlobalTransitions()) globals.push_back(Json{{"event", t.event}, {"to", t.toState}});
    out["globalTransitions"] = std::move(globals);
    Json states = Json::array();
    for (const auto& state : fsm.GetStates()) {
        Json actions = Json::array();
        for (const auto& action : state->GetActions()) {
            const FsmStateAction& made = *action;
            // Looked up by the dynamic type of the action, since typeid on a reference to a
            // polymorphic class gives the actual class. The registered name written as "type" is
            // what ReadAction searches for when the result is read again.
            const TypeInfo* type = TypeRegistry::Get().Find(typeid(made));
            if (!type) continue;  // an action made in code without registration cannot be copied
            Json entry{{"type", type->name}};
            for (const FieldInfo& field : type->fields) entry[field.name] = field.write(*action, ctx);
            actions.push_back(std::move(entry));
        }
        Json transitions = Json::array();
        for (const FsmTransition& t : state->GetTransitions()) transitions.push_back(Json{{"event", t.event}, {"to", t.toState}});
        states.push_back(Json{{"name", state->GetName()}, {"actions", std::move(actions)}, {"transitions", std::move(transitions)}});
    }
    out["states"] = std::move(states);
    return out;
}

}  // namespace engine
