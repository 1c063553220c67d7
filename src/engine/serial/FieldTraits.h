/*
 * Converts single field values between C++ and JSON, with the specialisation picked at compile
 * time from the field's type. Compound types build on simpler ones: vectors, rotations and
 * rectangles go through ReadFloats, enumerations through their underlying integer, and lists
 * through the traits of their element. Problems are reported to the ReadContext, so reading can
 * carry on with the next field. References to scene objects are the exception to reading on the
 * spot: they are queued in the context and filled in later, so the field must stay at its address
 * until then.
 */
#pragma once
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/serial/Json.h"
#include "engine/serial/SerialContext.h"

namespace engine {

// How one C++ type of field is read from and written to content. Read returns false
// after a diagnostic and leaves the value as it was. Modules add specialisations for
// their own field types (state-machine parameters, for example).
template <class T, class Enable = void>
struct FieldTraits;

template <>
struct FieldTraits<bool> {
    // Only true and false are accepted; the numbers 0 and 1 are refused.
    static bool Read(bool& out, const Json& j, ReadContext& ctx) {
        if (!j.is_boolean()) {
            ctx.Error(Str("expected true or false, found ", JsonTypeName(j)));
            return false;
        }
        out = j.get<bool>();
        return true;
    }
    static Json Write(bool v, const WriteContext&) { return v; }
};

// bool counts as integral in C++, so it is excluded here and keeps its own stricter rule above.
template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static bool Read(T& out, const Json& j, ReadContext& ctx) {
        if (auto value = NumberAs<T>(j)) {
            out = *value;
            return true;
        }
        using Limits = std::numeric_limits<T>;
        // A number that does not fit gets a message with the allowed range. The unary plus turns a
        // one-byte type into an int, so its limits reach Str as -128 and 127 rather than as
        // characters.
        if (j.is_number()) {
            ctx.Error(Str("expected a whole number from ", +Limits::min(), " to ", +Limits::max(), ", found ", j.dump()));
        } else {
            ctx.Error(Str("expected a whole number, found ", JsonTypeName(j)));
        }
        return false;
    }
    static Json Write(T v, const WriteContext&) { return v; }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static bool Read(T& out, const Json& j, ReadContext& ctx) {
        if (auto value = NumberAs<T>(j)) {
            out = *value;
            return true;
        }
        if (j.is_number()) {
            ctx.Error(Str("expected a number within the range of a ", sizeof(T) == sizeof(float) ? "float" : "double", ", found ", j.dump()));
        } else {
            ctx.Error(Str("expected a number, found ", JsonTypeName(j)));
        }
        return false;
    }
    static Json Write(T v, const WriteContext&) { return v; }
};

// Enumerations without registered names are written as their numbers.
template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_enum_v<T>>> {
    // The number is checked against the range of the underlying type, not against the enumerators,
    // so a value that no enumerator names is still stored.
    static bool Read(T& out, const Json& j, ReadContext& ctx) {
        std::underlying_type_t<T> value{};
        if (!FieldTraits<decltype(value)>::Read(value, j, ctx)) return false;
        out = static_cast<T>(value);
        return true;
    }
    static Json Write(T v, const WriteContext&) { return static_cast<long long>(v); }
};

template <>
struct FieldTraits<std::string> {
    static bool Read(std::string& out, const Json& j, ReadContext& ctx) {
        if (!j.is_string()) {
            ctx.Error(Str("expected a string, found ", JsonTypeName(j)));
            return false;
        }
        out = j.get<std::string>();
        return true;
    }
    static Json Write(const std::string& v, const WriteContext&) { return v; }
};

// Vectors are arrays of 2, 3 or 4 numbers; a shorter array leaves the rest at zero
// (so [x, y] serves for a Vector3 in a 2D game).
template <int N>
bool ReadFloats(float* out, const Json& j, ReadContext& ctx, int minimum) {
    // `minimum` is the shortest array allowed and N the longest. With N = 3 and a minimum of 2,
    // [5, 7] is accepted and gives 5, 7, 0, while [5] and [1, 2, 3, 4] are refused.
    if (!j.is_array() || static_cast<int>(j.size()) < minimum || static_cast<int>(j.size()) > N) {
        ctx.Error(Str("expected an array of ", minimum, minimum == N ? "" : Str(" to ", N), " numbers, found ", JsonTypeName(j)));
        return false;
    }
    // The numbers are gathered here first, so a bad one in the middle leaves `out` untouched
    // rather than half overwritten.
    float values[N] = {};
    for (std::size_t i = 0; i < j.size(); ++i) {
        auto value = NumberAs<float>(j[i]);
        if (!value) {
            ctx.Error(j[i].is_number() ? Str("expected numbers within the range of a float, found ", j[i].dump())
                                       : Str("expected numbers in the array, found ", JsonTypeName(j[i])));
            return false;
        }
        values[i] = *value;
    }
    for (int i = 0; i < N; ++i) out[i] = i < static_cast<int>(j.size()) ? values[i] : 0.0f;
    return true;
}

template <>
struct FieldTraits<Vector2> {
    // ReadFloats writes through the address of x, which relies on the members being floats that
    // lie one after another in this order. The same holds for the two larger vectors.
    static bool Read(Vector2& out, const Json& j, ReadContext& ctx) { return ReadFloats<2>(&out.x, j, ctx, 2); }
    static Json Write(const Vector2& v, const WriteContext&) { return Json::array({v.x, v.y}); }
};
template <>
struct FieldTraits<Vector3> {
    static bool Read(Vector3& out, const Json& j, ReadContext& ctx) { return ReadFloats<3>(&out.x, j, ctx, 2); }
    static Json Write(const Vector3& v, const WriteContext&) { return Json::array({v.x, v.y, v.z}); }
};
template <>
struct FieldTraits<Vector4> {
    static bool Read(Vector4& out, const Json& j, ReadContext& ctx) { return ReadFloats<4>(&out.x, j, ctx, 4); }
    static Json Write(const Vector4& v, const WriteContext&) { return Json::array({v.x, v.y, v.z, v.w}); }
};

// A rotation is written as Euler angles in degrees.
template <>
struct FieldTraits<Quaternion> {
    static bool Read(Quaternion& out, const Json& j, ReadContext& ctx) {
        Vector3 euler{0, 0, 0};
        // One number is enough, because a 2D game turns only about z. [90] is first read as x = 90
        // with y and z zero, and the next line moves it to z. With two numbers they stay x and y,
        // and z is zero.
        if (!ReadFloats<3>(&euler.x, j, ctx, 1)) return false;
        if (j.size() == 1) euler = {0, 0, euler.x};
        out = QuaternionFromEuler(euler);
        return true;
    }
    // Three angles are written even for a turn about z alone, so reading them back does not take
    // the single-number path.
    static Json Write(const Quaternion& q, const WriteContext& ctx) {
        return FieldTraits<Vector3>::Write(EulerFromQuaternion(q), ctx);
    }
};

template <>
struct FieldTraits<Rect> {
    static bool Read(Rect& out, const Json& j, ReadContext& ctx) {
        // Needs no initial values: when ReadFloats succeeds it has filled all four, and on failure
        // they are not used.
        float v[4];
        if (!ReadFloats<4>(v, j, ctx, 4)) return false;
        out = {v[0], v[1], v[2], v[3]};
        return true;
    }
    static Json Write(const Rect& r, const WriteContext&) { return Json::array({r.x, r.y, r.width, r.height}); }
};

// A colour is [r, g, b] or [r, g, b, a] with channels 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldTraits<Color> {
    static bool Read(Color& out, const Json& j, ReadContext& ctx);
    static Json Write(const Color& c, const WriteContext&) { return Json::array({c.r, c.g, c.b, c.a}); }
};

// The array replaces the old list rather than adding to it. An element that cannot be read is
// reported and stays at its default value, so the others keep their positions. With references as
// elements, the list must not be resized until they are resolved, since that could move its
// storage.
template <class T>
struct FieldTraits<std::vector<T>> {
    static bool Read(std::vector<T>& out, const Json& j, ReadContext& ctx) {
        if (!j.is_array()) {
            ctx.Error(Str("expected an array, found ", JsonTypeName(j)));
            return false;
        }
        // Sized first: references queued for the elements point into this storage.
        std::vector<T> read(j.size());
        out.swap(read);
        for (std::size_t i = 0; i < j.size(); ++i) FieldTraits<T>::Read(out[i], j[i], ctx);
        return true;
    }
    static Json Write(const std::vector<T>& values, const WriteContext& ctx) {
        Json out = Json::array();
        for (const T& v : values) out.push_back(FieldTraits<T>::Write(v, ctx));
        return out;
    }
};

// References: assets by resource path; scene objects and components by path in the file
// (see ReadContext::QueueReference), resolved once the whole tree exists.
template <class T>
struct FieldTraits<Ref<T>> {
    static bool Read(Ref<T>& out, const Json& j, ReadContext& ctx) {
        // An explicit null clears the reference without a diagnostic; it is also what Write gives
        // for an empty one.
        if (j.is_null()) {
            out.Reset();
            return true;
        }
        // The branch is chosen at compile time. Assets do not depend on the tree being built, so
        // they are loaded at once; everything else has to wait for it.
        if constexpr (std::is_base_of_v<Asset, T>) {
            if (!j.is_string()) {
                ctx.Error(Str("expected a resource path, found ", JsonTypeName(j)));
                return false;
            }
            T* asset = Resources::Load<T>(j.get<std::string>());
            if (!asset) {
                ctx.Error(Str("the resource '", j.get<std::string>(), "' could not be loaded"));
                return false;
            }
            out = Ref<T>(asset);
            return true;
        } else {
            // The pointer is captured by value because `out` itself goes out of scope with this
            // call, while the callback runs later. What it points to must still be alive and in
            // place by then.
            Ref<T>* target = &out;
            return ctx.QueueReference(j, [target](Object* object, GameObject* owner) {
                if constexpr (std::is_same_v<T, GameObject>) {
                    *target = Ref<T>(owner);
                    return owner != nullptr;
                } else {
                    // When the path led to a game object rather than to one of its components,
                    // that object's own T is used, so a Ref to a component may simply name its
                    // object. A path to a component of another type does not fall back this way:
                    // it gives an empty Ref and false.
                    T* typed = dynamic_cast<T*>(object);
                    if (!typed && owner && object == owner) typed = owner->GetComponent<T>();
                    *target = Ref<T>(typed);
                    return typed != nullptr;
                }
            });
        }
    }
    static Json Write(const Ref<T>& ref, const WriteContext& ctx) {
        T* object = ref.Get();
        if (!object) return nullptr;
        if constexpr (std::is_base_of_v<Asset, T>) {
            return object->GetResourcePath();
        } else {
            // Scene objects have no resource path, so the context works out how to refer to them.
            return ctx.ReferenceTo(dynamic_cast<const Object*>(object));
        }
    }
};

// Reads an enumeration by registered name or by number. Names must match exactly, including case.
// With the names Low and High, "Mid" leaves `out` alone and reports "expected one of Low, High"
// along with what was found.
template <class E>
bool ReadEnum(E& out, const Json& j, ReadContext& ctx, const std::vector<std::pair<std::string, E>>& names) {
    if (j.is_number()) return FieldTraits<E>::Read(out, j, ctx);
    if (j.is_string()) {
        for (const auto& [text, value] : names) {
            if (text == j.get<std::string>()) {
                out = value;
                return true;
            }
        }
    }
    std::string known;
    for (const auto& [text, value] : names) known += (known.empty() ? "" : ", ") + text;
    ctx.Error(Str("expected one of ", known, "; found ", j.dump()));
    return false;
}

}  // namespace engine
