#pragma once
#include <vector>

#include "engine/core/ContentEvent.h"
#include "engine/core/MessageCall.h"
#include "engine/serial/FieldTraits.h"

namespace engine {

// The argument of a message in content: null (none), true/false, a whole number (an
// int), a number with a point (a float), a text, or an object {"object": path} /
// {"object": path, "component": type}.
// NOTE: an object argument is filled in once the whole tree exists, into `out` itself.
bool ReadMessageValue(MessageValue& out, const Json& j, ReadContext& ctx);
Json WriteMessageValue(const MessageValue& value, const WriteContext& ctx);

// A list of calls: [{"target": path, "method": name, "argument": value}], where the
// argument may be left out. Once the tree exists, a target none of whose components
// declares the message (with an argument that fits) is a diagnostic.
bool ReadMessageCalls(std::vector<MessageCall>& out, const Json& j, ReadContext& ctx);
Json WriteMessageCalls(const std::vector<MessageCall>& calls, const WriteContext& ctx);

template <class... Args>
struct FieldTraits<ContentEvent<Args...>> {
    static bool Read(ContentEvent<Args...>& out, const Json& j, ReadContext& ctx) { return ReadMessageCalls(out.Calls(), j, ctx); }
    static Json Write(const ContentEvent<Args...>& event, const WriteContext& ctx) { return WriteMessageCalls(event.Calls(), ctx); }
};

}  // namespace engine
