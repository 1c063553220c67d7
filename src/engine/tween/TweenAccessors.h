#pragma once
#include <functional>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

// How an AccessorTweener reaches its value. Each accessor has
//     void Read(Object* target, T& value) const;   // leaves value as it is when it cannot read
//     void Write(Object* target, const T& value) const;
// where target is the tween's target, just found alive, or nullptr for a tween without one.

// Any getter and setter; both may be empty (no start value read, nothing written).
// NOTE: they must not hold raw pointers to scene objects (hold a Ref).
template <class T>
struct FunctionAccessor {
    std::function<T()> get;
    std::function<void(const T&)> set;

    void Read(Object*, T& value) const {
        if (get) value = get();
    }
    void Write(Object*, const T& value) const {
        if (set) set(value);
    }
};

// The object whose value an accessor reads and writes: normally the tween's target,
// which the tween has just found alive and which is then used as it is; through its own
// Ref when the tween was given another target or none.
template <class C>
class AccessedObject {
public:
    static_assert(std::is_base_of_v<Object, C>, "an accessed object is an engine object");
    explicit AccessedObject(C& object) : m_Object(&object) {}

    C* Find(Object* target) const {
        if (target && target->GetHandle() == m_Object.GetHandle()) return static_cast<C*>(target);
        return m_Object.Get();
    }

private:
    Ref<C> m_Object;
};

// A value through a getter and a setter of an object.
template <class C, class T, class Arg>
struct MemberAccessor {
    AccessedObject<C> object;
    T (C::*get)() const;
    void (C::*set)(Arg);

    void Read(Object* target, T& value) const {
        const C* c = object.Find(target);
        value = c ? (c->*get)() : T{};
    }
    void Write(Object* target, const T& value) const {
        if (C* c = object.Find(target)) (c->*set)(value);
    }
};

// The alpha of anything with GetColor and SetColor; the colour keeps its other channels.
template <class C>
struct AlphaAccessor {
    AccessedObject<C> object;

    void Read(Object* target, float& alpha) const {
        const C* c = object.Find(target);
        alpha = c ? c->GetColor().a : 0.0f;
    }
    void Write(Object* target, const float& alpha) const {
        if (C* c = object.Find(target)) c->SetColor(c->GetColor().WithAlpha(alpha));
    }
};

// A value in place: a field of the tween's target, or a value that outlives the tween.
template <class T>
struct FieldAccessor {
    T* value;

    void Read(Object*, T& out) const { out = *value; }
    void Write(Object*, const T& in) const { *value = in; }
};

}  // namespace engine
