#pragma once
#include "framework/SharedInstance.h"

namespace Nimbo {

// Base of the framework's managers: `T::SP()` is the one instance of T, made by T's
// default constructor on first access. The instance lives until the runtime is torn
// down; it is never released while the game runs.
//     class LevelManager : public Nimbo::NBSingleton<LevelManager> { ... };
template <class T>
class NBSingleton {
public:
    static T& SP() { return SharedInstance<T>::Get(); }
    // Whether SP has been created (and not yet released at teardown).
    static bool HasInstance() { return SharedInstance<T>::Exists(); }

protected:
    NBSingleton() = default;
    ~NBSingleton() = default;
};

}  // namespace Nimbo
