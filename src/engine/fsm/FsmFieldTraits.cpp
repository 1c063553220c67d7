/*
 * Converts action parameters, events and event targets between JSON and their runtime types. A
 * read scope names the machine whose content is being read, and names of variables and events are
 * looked up there. Readers report problems to the context and return false or nullptr, except for
 * an unknown event name, which is reported but kept. Writers produce the forms the readers accept.
 */
#include "engine/fsm/FsmFieldTraits.h"

#include "engine/core/Runtime.h"
#include "engine/fsm/Fsm.h"
#include "engine/fsm/FsmComponent.h"
#include "engine/fsm/FsmModule.h"
#include "engine/serial/MessageCallField.h"

namespace engine {
namespace {
Fsm* g_Reading = nullptr;
}  // namespace

// Remembers the outer machine and restores it on destruction, so scopes may nest but must end in
// reverse order.
FsmReadScope::FsmReadScope(Fsm& fsm) : m_Previous(g_Reading) { g_Reading = &fsm; }
FsmReadScope::~FsmReadScope() { g_Reading = m_Previous; }
Fsm* FsmReadScope::Current() { return g_Reading; }

// Exactly one key is required: {"var": "hp"} is a reference, while an object with a further key is
// read as a constant.
bool IsVariableReference(const Json& j) { return j.is_object() && j.size() == 1 && j.contains("var"); }

// Call only after IsVariableReference has accepted j, because a const lookup of a missing key is
// undefined. Parameters keep the returned pointer, so the variable must be declared before the
// content that names it is read.
FsmVariable* ReadVariableReference(const Json& j, ReadContext& ctx) {
    const Json& name = j["var"];
    if (!name.is_string() || name.get<std::string>().empty()) {
        ctx.Error("\"var\" names a variable with a string");
        return nullptr;
    }
    const std::string text = name.get<std::string>();
    FsmVariable* variable = nullptr;
    // The machine's own lookup already falls back to the globals; outside a scope only the globals
    // can be searched.
    if (Fsm* fsm = FsmReadScope::Current()) {
        variable = fsm->FindVariable(text);
    } else if (FsmModule* module = FsmModule::Find()) {
        variable = module->GetGlobals().Find(text);
    }
    if (!variable) ctx.Error(Str("unknown variable '", text, "'"));
    return variable;
}

FsmVariable* ReadVariableReference(const Json& j, FsmVarType type, ReadContext& ctx) {
    FsmVariable* variable = ReadVariableReference(j, ctx);
    // Types must match exactly: an int variable is refused for a float parameter, since FsmParam
    // reads the variable as its own type without converting.
    if (variable && variable->GetType() != type) {
        ctx.Error(Str("the variable '", variable->GetName(), "' is ", FsmVarTypeName(variable->GetType()),
                      "; this parameter takes ", FsmVarTypeName(type)));
        return nullptr;
    }
    return variable;
}

void CheckEventName(const std::string& name, ReadContext& ctx) {
    Fsm* fsm = FsmReadScope::Current();
    // Outside a read scope there is no machine to ask, so names pass unchecked.
    if (fsm && !fsm->HasEvent(name)) {
        ctx.Error(Str("unknown event '", name, "' (events come from transitions or the machine's \"events\" list)"));
    }
}

bool ReadObjectConstant(Ref<Object>& out, const Json& j, ReadContext& ctx) {
    // Without a "resource" key the value is read as an ordinary object reference.
    if (j.is_object() && j.contains("resource")) {
        const Json& path = j["resource"];
        const auto category = j.find("category");
        // The order matters: the iterator is dereferenced only once it is known not to be the end.
        if (!path.is_string() || category == j.end() || !category->is_string()) {
            ctx.Error("a resource is {\"resource\": path, \"category\": category}");
            return false;
        }
        Asset* asset = Resources::LoadAsset(category->get<std::string>(), path.get<std::string>());
        if (!asset) {
            ctx.Error(Str("the resource '", path.get<std::string>(), "' could not be loaded"));
            return false;
        }
        out = Ref<Object>(asset);
        return true;
    }
    return FieldTraits<Ref<Object>>::Read(out, j, ctx);
}

// The category is recovered by searching the resource cache for the same asset, which takes time
// linear in the cache's size. An asset that isn't cached, or a call without a runtime, gives null,
// and a parameter reads that back as none.
Json WriteResourceReference(const Asset& asset) {
    if (Runtime::Exists()) {
        for (const auto& [key, cached] : Runtime::Current().GetResources().cache) {
            if (cached.get() == &asset) {
                // The cache key starts with the category, ended by a line feed; a key of "audio",
                // line feed, "Sounds/Door" yields "audio".
                return Json{{"resource", asset.GetResourcePath()}, {"category", key.substr(0, key.find('\n'))}};
            }
        }
    }
    return nullptr;
}

bool FieldTraits<FsmOwnerDefault>::Read(FsmOwnerDefault& out, const Json& j, ReadContext& ctx) {
    if (j.is_object() && j.size() == 1 && j.contains("owner")) {
        // Only true is accepted; {"owner": false} is an error, as it names no other object.
        if (j["owner"] != true) {
            ctx.Error("{\"owner\": true} names the machine's own object");
            return false;
        }
        out.UseOwner();
        return true;
    }
    // Null and variable references are handled here too, so null means no object, not the owner.
    return FieldTraits<FsmGameObject>::Read(out.SpecifyGameObject(), j, ctx);
}

Json FieldTraits<FsmOwnerDefault>::Write(const FsmOwnerDefault& target, const WriteContext& ctx) {
    if (target.UsesOwner()) return Json{{"owner", true}};
    return FieldTraits<FsmGameObject>::Write(target.GetGameObject(), ctx);
}

bool FieldTraits<FsmVar>::Read(FsmVar& out, const Json& j, ReadContext& ctx) {
    if (IsVariableReference(j)) {
        FsmVariable* variable = ReadVariableReference(j, ctx);
        if (!variable) return false;
        out.UseVariable(variable);
        return true;
    }
    return ReadMessageValue(out.ConstantStorage(), j, ctx);
}

Json FieldTraits<FsmVar>::Write(const FsmVar& value, const WriteContext& ctx) {
    if (const FsmVariable* variable = value.GetVariable()) return Json{{"var", variable->GetName()}};
    return WriteMessageValue(value.GetConstant(), ctx);
}

bool FieldTraits<FsmEvent>::Read(FsmEvent& out, const Json& j, ReadContext& ctx) {
    // Null clears an event set as a default in code.
    if (j.is_null()) {
        out = FsmEvent();
        return true;
    }
    if (!j.is_string()) {
        ctx.Error(Str("expected an event name, found ", JsonTypeName(j)));
        return false;
    }
    out = FsmEvent(j.get<std::string>());
    // An unknown name is only a diagnostic: the event keeps it and the read still succeeds.
    if (!out.IsNone()) CheckEventName(out.GetName(), ctx);
    return true;
}

Json FieldTraits<FsmEvent>::Write(const FsmEvent& event, const WriteContext&) {
    if (event.IsNone()) return nullptr;
    return event.GetName();
}

bool FieldTraits<FsmEventTarget>::Read(FsmEventTarget& out, const Json& j, ReadContext& ctx) {
    if (j.is_string() && (j == "self" || j == "broadcast")) {
        // Starting from a fresh target drops any object, name or component set earlier.
        out = FsmEventTarget();
        out.kind = j == "self" ? FsmEventTarget::Kind::Self : FsmEventTarget::Kind::Broadcast;
        return true;
    }
    // An object holding both "fsm" and "gameObject" fails this test and is then refused below for
    // its unknown key "fsm".
    if (j.is_object() && j.contains("fsm") && j.size() == 1) {
        out.kind = FsmEventTarget::Kind::FsmComponent;
        return FieldTraits<Ref<FsmComponent>>::Read(out.fsmComponent, j["fsm"], ctx);
    }
    if (j.is_object() && j.contains("gameObject")) {
        // Strict on keys, so a misspelt "fsmname" is reported instead of the name being dropped
        // unnoticed.
        for (const auto& [key, value] : j.items()) {
            if (key != "gameObject" && key != "fsmName") {
                ctx.Error(Str("unknown key \"", key, "\" of an event target"));
                return false;
            }
        }
        out.kind = FsmEventTarget::Kind::GameObject;
        if (!FieldTraits<FsmOwnerDefault>::Read(out.gameObject, j["gameObject"], ctx)) return false;
        if (j.contains("fsmName")) return FieldTraits<FsmString>::Read(out.fsmName, j["fsmName"], ctx);
        // None marks the name as not given, and Write then leaves the key out again.
        out.fsmName.SetNone();
        return true;
    }
    ctx.Error("an event target is \"self\", \"broadcast\", {\"gameObject\": target, \"fsmName\": name} or {\"fsm\": machine}");
    return false;
}

Json FieldTraits<FsmEventTarget>::Write(const FsmEventTarget& target, const WriteContext& ctx) {
    switch (target.kind) {
        case FsmEventTarget::Kind::Self: return "self";
        case FsmEventTarget::Kind::Broadcast: return "broadcast";
        case FsmEventTarget::Kind::FsmComponent: return Json{{"fsm", FieldTraits<Ref<FsmComponent>>::Write(target.fsmComponent, ctx)}};
        case FsmEventTarget::Kind::GameObject: {
            Json out{{"gameObject", FieldTraits<FsmOwnerDefault>::Write(target.gameObject, ctx)}};
            if (!target.fsmName.IsNone()) out["fsmName"] = FieldTraits<FsmString>::Write(target.fsmName, ctx);
            return out;
        }
    }
    // Reached only if kind holds a value outside the enumeration.
    return "self";
}

}  // namespace engine
