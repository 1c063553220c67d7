#pragma once
#include <functional>

namespace Nimbo {

// The list of every shared instance created in this run (NBSingleton, Singleton,
// SingletonComponent and the director), so that all of them can be forgotten at once
// when a runtime is torn down and the next runtime starts clean.
//
// It does not create anything: each pattern registers how to release its own instance
// the moment it creates one. InstallFramework calls ResetAll from the runtime's shutdown;
// code that uses shared instances on a runtime without the framework installed (unit
// tests) calls ResetAll itself.
class SharedInstances {
public:
    // `release` runs once, at the next ResetAll. Safe from any thread.
    static void Register(std::function<void()> release);
    // Releases every registered instance, newest first. Instances created by a release
    // (a destructor that touches another shared instance) are released too.
    static void ResetAll();
    // Number of instances waiting for release.
    static int Count();
};

}  // namespace Nimbo
