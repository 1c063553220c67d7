/*
 * Maps each kind of event value to a short phrase for diagnostics.
 */
#include "framework/NBEventValue.h"

namespace Nimbo {

std::string_view NBEventValue::KindName(Kind kind) {
    switch (kind) {
        case Kind::None: return "none";
        case Kind::Int: return "an int";
        case Kind::Bool: return "a bool";
        case Kind::Text: return "a text";
        case Kind::Enum: return "an enumeration value";
        case Kind::Object: return "an engine object";
        case Kind::Plain: return "a plain object";
        case Kind::Callback: return "a callback";
    }
    // Reached for a number outside the enumerators, such as the index of a valueless variant.
    return "?";
}

}  // namespace Nimbo
