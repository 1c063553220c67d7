/*
 * Names a value's type by its variant index; the table must keep the order of the alternatives.
 */
#include "engine/bridge/JavaValue.h"

namespace engine {

std::string_view JavaValue::TypeName() const {
    static constexpr std::string_view kNames[] = {"null", "a boolean", "an int", "a long", "a float", "a double", "a string",
                                                  "an object"};
    return kNames[m_Value.index()];
}

}  // namespace engine
