#pragma once
#include <atomic>

#include "engine/core/Component.h"
#include "framework/SharedInstances.h"

namespace Qiro {

// Base of scene components that publish themselves as `T::Instance()`. The pattern
// creates nothing: each T component becomes the instance when it is created (the last
// one created wins; earlier ones stay alive and are not told). Instance() is nullptr
// before any T exists and once the published one has been destroyed.
//     class QGuideCtrl : public Qiro::SingletonComponent<QGuideCtrl> { ... };
template <class T>
class SingletonComponent : public engine::Component {
public:
    static T* Instance() { return static_cast<T*>(engine::Object::Resolve(s_Instance)); }

protected:
    SingletonComponent() {
        // NOTE: only the handle is taken here; T is not complete until its constructor ends.
        s_Instance = GetHandle();
        bool expected = false;
        if (s_Registered.compare_exchange_strong(expected, true)) {
            Nimbo::SharedInstances::Register([] {
                s_Instance = {};
                s_Registered = false;
            });
        }
    }

private:
    static inline engine::ObjectHandle s_Instance{};
    static inline std::atomic<bool> s_Registered{false};
};

}  // namespace Qiro
