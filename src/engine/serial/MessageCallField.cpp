/*
 * Converts message calls and their argument values between JSON and memory. Reading has two
 * stages: ReadMessageCalls checks the form of the entries, stores method names and plain arguments
 * and queues object references; later a queued check drops the calls that no receiver can take.
 * The stages are tied together by pointers into the caller's vector, so that vector must stay
 * alive, in place and unresized until ReadContext::ResolveReferences has run. Writing is a single
 * pass that leaves out calls without a target.
 */
#include "engine/serial/MessageCallField.h"

#include <limits>

#include "engine/serial/MessageReceivers.h"

namespace engine {
namespace {

bool IsObjectReference(const Json& j) { return j.is_object() && (j.contains("object") || j.contains("instance")); }

// Unknown keys are refused so that a misspelled "argument" is reported instead of turning into a
// call without one. Whether the target is a well-formed reference is left to QueueReference.
bool CheckCallSyntax(const Json& call, ReadContext& ctx) {
    if (!call.is_object()) {
        ctx.Error(Str("a call is {\"target\": path, \"method\": name, \"argument\": value}, found ", JsonTypeName(call)));
        return false;
    }
    for (const auto& [key, value] : call.items()) {
        if (key != "target" && key != "method" && key != "argument") {
            ctx.Error(Str("unknown key \"", key, "\" of a call"));
            return false;
        }
    }
    if (!call.contains("target") || call["target"].is_null()) {
        ctx.Error("a call needs a \"target\" object (\".\" is the object itself)");
        return false;
    }
    if (!call.contains("method") || !call["method"].is_string() || call["method"].get<std::string>().empty()) {
        ctx.Error("a call needs the name of its \"method\"");
        return false;
    }
    return true;
}

}  // namespace

bool ReadMessageValue(MessageValue& out, const Json& j, ReadContext& ctx) {
    if (j.is_null()) {
        out = std::monostate{};
    } else if (j.is_boolean()) {
        out = j.get<bool>();
    } else if (j.is_number_integer()) {
        // Read wide first, so that 3000000000 arrives whole and is refused here instead of being
        // cut down to some other int.
        const long long whole = j.get<long long>();
        if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max()) {
            ctx.Error(Str("the number ", whole, " does not fit an int"));
            return false;
        }
        out = static_cast<int>(whole);
    } else if (j.is_number_float()) {
        out = j.get<float>();
    } else if (j.is_string()) {
        out = j.get<std::string>();
    } else if (IsObjectReference(j)) {
        // The value takes its object kind now and its pointer later: the queued function writes
        // through the address of `out`, which therefore must not move before the references are
        // resolved.
        out = Ref<Object>();
        MessageValue* target = &out;
        return ctx.QueueReference(j, [target](Object* object, GameObject*) {
            *target = Ref<Object>(object);
            return object != nullptr;
        });
    } else {
        ctx.Error(Str("an argument is null, true or false, a number, a text or {\"object\": path}; found ", JsonTypeName(j)));
        return false;
    }
    return true;
}

Json WriteMessageValue(const MessageValue& value, const WriteContext& ctx) {
    return std::visit(
        [&](const auto& v) -> Json {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return nullptr;
            } else if constexpr (std::is_same_v<V, Ref<Object>>) {
                Json reference = ctx.ReferenceTo(v.Get());
                // ReferenceTo gives a game object as a bare path, which ReadMessageValue would
                // take for a text; "Door/Knob" therefore becomes {"object": "Door/Knob"}. An empty
                // reference stays null and reads back as no argument.
                if (reference.is_string()) return Json{{"object", reference}};
                return reference;
            } else {
                return v;
            }
        },
        value);
}

// Returns false only when the value is neither null nor a list, and then leaves `out` as it was; a
// faulty entry is reported and the others are still read.
bool ReadMessageCalls(std::vector<MessageCall>& out, const Json& j, ReadContext& ctx) {
    if (j.is_null()) {
        out.clear();
        return true;
    }
    if (!j.is_array()) {
        ctx.Error(Str("expected a list of calls, found ", JsonTypeName(j)));
        return false;
    }
    // Sized first: references queued for the calls point into this storage.
    std::vector<MessageCall> read(j.size());
    out.swap(read);
    std::vector<bool> readable(j.size(), false);
    for (std::size_t i = 0; i < j.size(); ++i) {
        const Json& node = j[i];
        // A refused entry keeps its slot, since `readable` and the calls are matched by index
        // until the check runs.
        if (!CheckCallSyntax(node, ctx)) continue;
        MessageCall* call = &out[i];
        call->method = node["method"].get<std::string>();
        // The owner is taken, so a reference that names a component still targets that component's
        // game object.
        const bool targeted = ctx.QueueReference(node["target"], [call](Object*, GameObject* owner) {
            call->target = Ref<GameObject>(owner);
            return owner != nullptr;
        });
        bool argued = true;
        if (auto argument = node.find("argument"); argument != node.end()) argued = ReadMessageValue(call->argument, *argument, ctx);
        readable[i] = targeted && argued;
    }
    // Once the tree exists: a call that cannot be made is reported and left out, so that
    // a tap never runs into it.
    std::vector<MessageCall>* calls = &out;
    // ResolveReferences runs checks after it has assigned and dropped the queued references, so
    // `target` is final here and none of them still points into the old storage when the swap
    // releases it.
    ctx.QueueCheck([calls, readable = std::move(readable)]() {
        std::vector<std::string> problems;
        std::vector<MessageCall> kept;
        for (std::size_t i = 0; i < calls->size(); ++i) {
            MessageCall& call = (*calls)[i];
            // Unreadable calls and broken references have been reported already.
            if (!readable[i] || !call.target) continue;
            std::string problem = CheckMessageReceiver(*call.target.Get(), call.method, MessageArgOf(call.argument));
            if (problem.empty()) kept.push_back(std::move(call));
            else problems.push_back(std::move(problem));
        }
        calls->swap(kept);
        return problems;
    });
    return true;
}

Json WriteMessageCalls(const std::vector<MessageCall>& calls, const WriteContext& ctx) {
    Json out = Json::array();
    for (const MessageCall& call : calls) {
        // A call whose target is gone does nothing; a copy leaves it out.
        if (!call.target) continue;
        Json entry{{"target", ctx.ReferenceTo(call.target.Get())}, {"method", call.method}};
        if (!std::holds_alternative<std::monostate>(call.argument)) entry["argument"] = WriteMessageValue(call.argument, ctx);
        out.push_back(std::move(entry));
    }
    return out;
}

}  // namespace engine
