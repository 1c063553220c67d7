#pragma once
#include <functional>
#include <utility>

namespace Nimbo {

// A per-frame callback taking the frame time in seconds. Two handlers are equal when they
// call the same operation on the same object, so that a handler can be found again to
// pause, resume or remove it:
//     NBLoopHandler::Bind<&DragManager::Loop>(this)
// A plain callable gets its identity from a key the caller chooses:
//     NBLoopHandler::Function(this, [this](float dt) { ... })
// Calling a bound member function allocates nothing.
class NBLoopHandler {
public:
    NBLoopHandler() = default;

    template <auto Method, class T>
    static NBLoopHandler Bind(T* object) {
        NBLoopHandler handler;
        handler.m_Object = object;
        handler.m_Operation = &s_MethodKey<Method>;
        handler.m_Thunk = [](void* target, float dlt) { (static_cast<T*>(target)->*Method)(dlt); };
        return handler;
    }

    // Handlers made with the same key are equal, whatever their callables.
    static NBLoopHandler Function(const void* key, std::function<void(float)> function) {
        NBLoopHandler handler;
        handler.m_Object = const_cast<void*>(key);
        handler.m_Operation = &s_FunctionKey;
        handler.m_Function = std::move(function);
        return handler;
    }

    void operator()(float dlt) const {
        if (m_Thunk) {
            m_Thunk(m_Object, dlt);
        } else if (m_Function) {
            m_Function(dlt);
        }
    }
    explicit operator bool() const { return m_Thunk || m_Function; }

    friend bool operator==(const NBLoopHandler& a, const NBLoopHandler& b) {
        return a.m_Object == b.m_Object && a.m_Operation == b.m_Operation;
    }

private:
    // One distinct address per bound operation (a variable, which no linker folds).
    template <auto Method>
    static inline char s_MethodKey = 0;
    static inline char s_FunctionKey = 0;

    void* m_Object = nullptr;
    const void* m_Operation = nullptr;
    void (*m_Thunk)(void*, float) = nullptr;
    std::function<void(float)> m_Function;
};

}  // namespace Nimbo
