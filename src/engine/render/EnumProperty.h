#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/serial/FieldTraits.h"

namespace engine {

// The read and write functions of an enumeration field that goes through accessors and
// is written by name (a number is accepted too), for TypeBuilder::Custom:
//     const auto mode = EnumProperty(&Canvas::GetRenderMode, &Canvas::SetRenderMode, names);
//     registry.Component<Canvas>("Canvas").Custom("renderMode", mode.first, mode.second);
template <class T, class E>
auto EnumProperty(E (T::*getter)() const, void (T::*setter)(E), std::vector<std::pair<std::string, E>> names) {
    auto read = [setter, names](T& object, const Json& value, ReadContext& ctx) {
        E e{};
        if (ReadEnum(e, value, ctx, names)) (object.*setter)(e);
    };
    auto write = [getter, names](const T& object, const WriteContext&) -> Json {
        const E current = (object.*getter)();
        for (const auto& [text, e] : names) {
            if (e == current) return text;
        }
        return static_cast<long long>(current);
    };
    return std::make_pair(read, write);
}

}  // namespace engine
