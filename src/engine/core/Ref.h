#pragma once
#include <cassert>
#include <cstddef>
#include <type_traits>

#include "engine/core/FastCast.h"
#include "engine/core/Object.h"

namespace engine {

// A reference to an engine object that does not keep it alive and answers nullptr once
// the object has been freed. T may be an Object type or an interface implemented by one.
// NOTE: every reference from one scene object to another is a Ref; raw pointers to scene
// objects must not be kept across frames.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_Handle(HandleOf(object)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const {
        Object* object = Object::Resolve(m_Handle);
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(object);
        } else {
            return FastCast<T*>(object);
        }
    }
    T* operator->() const {
        T* object = Get();
        assert(object && "dereferenced an empty Ref");
        return object;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    ObjectHandle GetHandle() const { return m_Handle; }
    void Reset() { m_Handle = {}; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.m_Handle == b.m_Handle; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

private:
    static ObjectHandle HandleOf(T* object) {
        if (!object) return {};
        if constexpr (std::is_base_of_v<Object, T>) {
            return object->GetHandle();
        } else {
            const Object* base = FastCast<const Object*>(object);
            assert(base && "Ref to an interface needs an engine object behind it");
            return base ? base->GetHandle() : ObjectHandle{};
        }
    }

    ObjectHandle m_Handle;
};

}  // namespace engine
