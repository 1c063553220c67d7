#pragma once
#include "framework/SharedInstance.h"

namespace Qiro {

// Base of the game's services reached through `T::Instance()`: one instance of T, made by
// T's default constructor on first access under a lock, released only at runtime teardown.
template <class T>
class Singleton {
public:
    static T& Instance() { return Nimbo::SharedInstance<T>::Get(); }
    static bool HasInstance() { return Nimbo::SharedInstance<T>::Exists(); }

protected:
    Singleton() = default;
    ~Singleton() = default;
};

}  // namespace Qiro
