#pragma once
#include <cstddef>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/NBEventValue.h"

namespace Nimbo {

// The positional argument list of an event. Up to kInline values live inside the list
// itself, so posting an event with a few ints, bools and short texts allocates nothing.
//
// Handlers read by position with checked conversions. A wrong count or type writes a line
// to the debug log naming the event and the position, and the read fails, so the handler
// can skip the request:
//     int id = 0;
//     if (!args.Read(tag, id)) return;
// Conversions: an int reads an int or an enumeration value; an enumeration reads its own
// type or an int; a text reads as std::string or std::string_view; an engine object reads as
// T* or Ref<T> (nullptr once destroyed, a type error when it is not a T); a plain object
// reads as T* or shared_ptr<T> of its exact type; a callback reads a callback or none.
class NBEventArgs {
public:
    static constexpr std::size_t kInline = 6;

    NBEventArgs() = default;
    // The values in order, each made in place: NBEventArgs{itemId, true}.
    template <class... T, std::enable_if_t<(sizeof...(T) > 0) &&
                                               !(sizeof...(T) == 1 && (std::is_same_v<std::decay_t<T>, NBEventArgs> && ...)),
                                           int> = 0>
    NBEventArgs(T&&... values) {
        (Emplace(std::forward<T>(values)), ...);
    }
    NBEventArgs(const NBEventArgs& other);
    NBEventArgs(NBEventArgs&& other) noexcept;
    NBEventArgs& operator=(const NBEventArgs& other);
    NBEventArgs& operator=(NBEventArgs&& other) noexcept;
    ~NBEventArgs() { Clear(); }

    std::size_t Count() const { return m_Count; }
    bool Empty() const { return m_Count == 0; }
    const NBEventValue& operator[](std::size_t index) const;
    // Appends a value (anything an NBEventValue is made from), made in place.
    template <class V>
    void Add(V&& value) {
        Emplace(std::forward<V>(value));
    }
    void Clear();

    // Reads the first sizeof...(out) values; false (with a debug-log line) when there are
    // fewer values or one has another type (values before it may have been written).
    // Extra values are allowed.
    template <class... T>
    bool Read(std::string_view tag, T&... out) const {
        if (m_Count < sizeof...(T)) {
            ReportCount(tag, sizeof...(T));
            return false;
        }
        std::size_t index = 0;
        return (Get(index++, out, tag) && ...);
    }

    // Reads one value; false (with a debug-log line) when it is missing or of another type.
    template <class T>
    bool Get(std::size_t index, T& out, std::string_view tag) const {
        if (index >= m_Count) {
            ReportCount(tag, index + 1);
            return false;
        }
        if (Convert((*this)[index], out)) return true;
        ReportType(tag, index, (*this)[index].GetKind(), ExpectedName<T>());
        return false;
    }

    // Reads one value without any diagnostic; nothing when missing or of another type.
    template <class T>
    std::optional<T> TryGet(std::size_t index) const {
        T out{};
        if (index < m_Count && Convert((*this)[index], out)) return out;
        return std::nullopt;
    }

private:
    template <class T>
    struct IsRef : std::false_type {};
    template <class T>
    struct IsRef<engine::Ref<T>> : std::true_type {
        using Target = T;
    };
    template <class T>
    struct IsShared : std::false_type {};
    template <class T>
    struct IsShared<std::shared_ptr<T>> : std::true_type {
        using Target = T;
    };

    template <class V>
    void Emplace(V&& value) {
        if (m_Count < kInline) {
            ::new (static_cast<void*>(InlineSlot(m_Count))) NBEventValue(std::forward<V>(value));
        } else {
            m_Overflow.emplace_back(std::forward<V>(value));
        }
        ++m_Count;
    }
    NBEventValue* InlineSlot(std::size_t index) { return std::launder(reinterpret_cast<NBEventValue*>(m_Inline) + index); }
    const NBEventValue* InlineSlot(std::size_t index) const {
        return std::launder(reinterpret_cast<const NBEventValue*>(m_Inline) + index);
    }

    template <class T>
    static bool Convert(const NBEventValue& value, T& out);
    template <class T>
    static std::string_view ExpectedName();
    void ReportCount(std::string_view tag, std::size_t wanted) const;
    static void ReportType(std::string_view tag, std::size_t index, NBEventValue::Kind found, std::string_view expected);

    // NOTE: only the first min(m_Count, kInline) inline slots hold constructed values.
    alignas(NBEventValue) unsigned char m_Inline[kInline * sizeof(NBEventValue)];
    std::vector<NBEventValue> m_Overflow;
    std::size_t m_Count = 0;
};

template <class T>
bool NBEventArgs::Convert(const NBEventValue& value, T& out) {
    if constexpr (std::is_same_v<T, int>) {
        if (const int* v = value.AsInt()) return out = *v, true;
        if (const NBEventEnum* e = value.AsEnum()) return out = static_cast<int>(e->value), true;
        return false;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (const bool* v = value.AsBool()) return out = *v, true;
        return false;
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
        if (const std::string* v = value.AsText()) return out = *v, true;
        return false;
    } else if constexpr (std::is_enum_v<T>) {
        if (const NBEventEnum* e = value.AsEnum(); e && e->type == typeid(T)) return out = static_cast<T>(e->value), true;
        if (const int* v = value.AsInt()) return out = static_cast<T>(*v), true;
        return false;
    } else if constexpr (std::is_same_v<T, NBEventCallback>) {
        if (const NBEventCallback* c = value.AsCallback()) return out = *c, true;
        if (value.IsNone()) return out = nullptr, true;
        return false;
    } else if constexpr (IsRef<T>::value) {
        using Target = typename IsRef<T>::Target;
        Target* object = nullptr;
        if (!Convert(value, object)) return false;
        out = T(object);
        return true;
    } else if constexpr (IsShared<T>::value) {
        using Target = std::remove_cv_t<typename IsShared<T>::Target>;
        static_assert(!std::is_base_of_v<engine::Object, Target>, "engine objects are read as T* or Ref<T>");
        if (value.IsNone()) return out = nullptr, true;
        const NBEventPlain* plain = value.AsPlain();
        if (!plain || plain->type != typeid(Target)) return false;
        out = std::static_pointer_cast<Target>(plain->object);
        return true;
    } else if constexpr (std::is_pointer_v<T>) {
        using Target = std::remove_cv_t<std::remove_pointer_t<T>>;
        if (value.IsNone()) return out = nullptr, true;
        if constexpr (std::is_base_of_v<engine::Object, Target> || std::is_polymorphic_v<Target>) {
            if (const engine::Ref<engine::Object>* ref = value.AsObject()) {
                engine::Object* object = ref->Get();
                if (!object) return out = nullptr, true;
                auto* typed = dynamic_cast<Target*>(object);
                if (!typed) return false;
                out = typed;
                return true;
            }
        }
        if constexpr (!std::is_base_of_v<engine::Object, Target>) {
            if (const NBEventPlain* plain = value.AsPlain(); plain && plain->type == typeid(Target)) {
                out = static_cast<Target*>(plain->object.get());
                return true;
            }
        }
        return false;
    } else {
        static_assert(sizeof(T) == 0, "an event argument cannot be read as this type");
        return false;
    }
}

template <class T>
std::string_view NBEventArgs::ExpectedName() {
    if constexpr (std::is_same_v<T, int>) return "an int";
    else if constexpr (std::is_same_v<T, bool>) return "a bool";
    else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) return "a text";
    else if constexpr (std::is_enum_v<T>) return "an enumeration value";
    else if constexpr (std::is_same_v<T, NBEventCallback>) return "a callback";
    else return "an object of the expected type";
}

}  // namespace Nimbo
