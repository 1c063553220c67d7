#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <variant>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Nimbo {

// A callback carried by an event (a reward handler, for example).
using NBEventCallback = std::function<void()>;

// A value of an enumeration, with its type so that a reader can check it.
struct NBEventEnum {
    long long value = 0;
    std::type_index type = typeid(void);
};

// A reference to something that is not an engine object (a table record, a drag record).
// It either shares ownership (made from a shared_ptr) or only names the object (made from a
// plain pointer; the poster keeps it alive for the dispatch).
struct NBEventPlain {
    std::shared_ptr<void> object;
    std::type_index type = typeid(void);
};

// One value of an event's argument list: none, an int, a bool, a text, an enumeration value,
// an engine object (held by Ref, so a destroyed object reads back as nullptr), a plain object
// or a callback. Values are read back by NBEventArgs with checked conversions.
class NBEventValue {
public:
    enum class Kind { None, Int, Bool, Text, Enum, Object, Plain, Callback };

    NBEventValue() = default;
    NBEventValue(std::nullptr_t) {}
    NBEventValue(int value) : m_Value(value) {}
    NBEventValue(bool value) : m_Value(value) {}
    NBEventValue(const char* text) : m_Value(std::string(text ? text : "")) {}
    NBEventValue(std::string text) : m_Value(std::move(text)) {}
    NBEventValue(std::string_view text) : m_Value(std::string(text)) {}
    NBEventValue(NBEventCallback callback) : m_Value(std::move(callback)) {}

    template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
    NBEventValue(E value) : m_Value(NBEventEnum{static_cast<long long>(value), typeid(E)}) {}

    template <class T, std::enable_if_t<std::is_base_of_v<engine::Object, T>, int> = 0>
    NBEventValue(T* object) : m_Value(engine::Ref<engine::Object>(object)) {}
    template <class T, std::enable_if_t<std::is_base_of_v<engine::Object, T>, int> = 0>
    NBEventValue(const engine::Ref<T>& object) : m_Value(engine::Ref<engine::Object>(object.Get())) {}

    template <class T, std::enable_if_t<!std::is_base_of_v<engine::Object, T> && !std::is_same_v<std::remove_cv_t<T>, char> &&
                                            !std::is_function_v<T>,
                                        int> = 0>
    NBEventValue(T* object)
        : m_Value(NBEventPlain{std::shared_ptr<void>(std::shared_ptr<void>(), const_cast<std::remove_cv_t<T>*>(object)),
                               typeid(std::remove_cv_t<T>)}) {}
    template <class T, std::enable_if_t<!std::is_base_of_v<engine::Object, T>, int> = 0>
    NBEventValue(std::shared_ptr<T> object)
        : m_Value(NBEventPlain{std::const_pointer_cast<std::remove_cv_t<T>>(std::move(object)), typeid(std::remove_cv_t<T>)}) {}

    // Lambdas and other callables without arguments become callbacks.
    template <class F, std::enable_if_t<std::is_invocable_r_v<void, F&> && !std::is_pointer_v<std::decay_t<F>> &&
                                            !std::is_same_v<std::decay_t<F>, NBEventCallback> &&
                                            !std::is_same_v<std::decay_t<F>, NBEventValue>,
                                        int> = 0>
    NBEventValue(F callback) : m_Value(NBEventCallback(std::move(callback))) {}

    Kind GetKind() const { return static_cast<Kind>(m_Value.index()); }
    bool IsNone() const { return GetKind() == Kind::None; }
    // "an int", "a text", ... for diagnostics.
    static std::string_view KindName(Kind kind);

    // Direct access; nullptr when the value is of another kind.
    const int* AsInt() const { return std::get_if<int>(&m_Value); }
    const bool* AsBool() const { return std::get_if<bool>(&m_Value); }
    const std::string* AsText() const { return std::get_if<std::string>(&m_Value); }
    const NBEventEnum* AsEnum() const { return std::get_if<NBEventEnum>(&m_Value); }
    const engine::Ref<engine::Object>* AsObject() const { return std::get_if<engine::Ref<engine::Object>>(&m_Value); }
    const NBEventPlain* AsPlain() const { return std::get_if<NBEventPlain>(&m_Value); }
    const NBEventCallback* AsCallback() const { return std::get_if<NBEventCallback>(&m_Value); }

private:
    // NOTE: the order of the alternatives is the order of Kind.
    std::variant<std::monostate, int, bool, std::string, NBEventEnum, engine::Ref<engine::Object>, NBEventPlain,
                 NBEventCallback>
        m_Value;
};

}  // namespace Nimbo
