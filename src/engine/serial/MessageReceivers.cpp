/*
 * Connects messages to the handlers that registered component types declare. Both public functions
 * look a component up in the TypeRegistry by its runtime type, then search that type for the
 * message. One goes on to invoke the handler; the other only compares argument kinds and words the
 * reason a call from content would not get through.
 */
#include "engine/serial/MessageReceivers.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serial/TypeRegistry.h"

namespace engine {
namespace {

// Walks up the parents and puts each name in front, so a Knob under Door under House gives
// "House/Door/Knob".
std::string PathOf(const GameObject& object) {
    std::string path = object.GetName();
    for (const GameObject* parent = object.GetParentObject(); parent; parent = parent->GetParentObject()) {
        path = Str(parent->GetName(), "/", path);
    }
    return path;
}

}  // namespace

void message_handler::ReportMismatch(std::string_view type, std::string_view message, MessageArg takes, const MessageValue& value) {
    Log::Error(Str(type, ": the message '", message, "' takes ", MessageArgName(takes), "; it came with ",
                   MessageArgName(MessageArgOf(value))));
}

bool DeliverDeclaredMessage(Component& receiver, std::string_view message, const MessageValue& value) {
    const TypeInfo* type = TypeRegistry::Get().Find(typeid(receiver));
    if (!type) return false;
    const MessageInfo* info = type->FindMessage(message);
    // A handler that refuses the value or declines the message gives false too, just like a
    // message that was not found.
    return info && info->invoke(receiver, value);
}

std::string CheckMessageReceiver(const GameObject& target, std::string_view message, MessageArg given) {
    const std::string targetPath = PathOf(target);
    std::string mismatch;
    std::vector<std::string_view> answered;
    for (const auto& component : target.GetAllComponents()) {
        const Component& receiver = *component;
        const TypeInfo* type = TypeRegistry::Get().Find(typeid(receiver));
        if (!type) continue;
        if (const MessageInfo* info = type->FindMessage(message)) {
            // One fitting component is enough, even when an earlier one has already recorded a
            // mismatch.
            if (ContentArgumentFits(info->argument, given)) return {};
            // A later mismatch overwrites this one, so the diagnostic describes the last component
            // that declares the message.
            mismatch = Str("the message '", message, "' of ", type->name, " on '", targetPath, "' takes ",
                           MessageArgName(info->argument), "; the call gives ", MessageArgName(given));
        }
        for (const MessageInfo& declared : type->messages) {
            if (std::find(answered.begin(), answered.end(), declared.name) == answered.end()) answered.push_back(declared.name);
        }
    }
    if (!mismatch.empty()) return mismatch;
    std::string known;
    for (std::string_view name : answered) known += Str(known.empty() ? "" : ", ", name);
    return Str("no component of '", targetPath, "' answers the message '", message, "'",
               known.empty() ? std::string(" (its components answer no messages)") : Str(" (it answers ", known, ")"));
}

}  // namespace engine
