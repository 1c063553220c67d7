#include "engine/bridge/DesktopJavaBridge.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

// A Java interface implemented in C++: every call runs the handler.
class DesktopProxy final : public DesktopJavaObject {
public:
    DesktopProxy(std::string interfaceName, JavaProxyHandler handler)
        : DesktopJavaObject(std::move(interfaceName)), m_Handler(std::move(handler)) {}
    // Accepts whatever method name comes, so the bridge reports no missing method on a proxy;
    // telling names apart is the handler's work.
    bool Call(std::string_view method, const JavaArgs& args, JavaValue& result) override {
        result = m_Handler(method, args);
        return true;
    }

private:
    JavaProxyHandler m_Handler;
};

}  // namespace

JavaObjectRef DesktopJavaClass::NewObject(const JavaArgs&) { return nullptr; }

void DesktopJavaBridge::RegisterClass(std::string className, std::shared_ptr<DesktopJavaClass> javaClass) {
    // Objects made by a replaced class go on working, since calls on them do not pass through
    // m_Classes.
    m_Classes.insert_or_assign(std::move(className), std::move(javaClass));
}

DesktopJavaClass* DesktopJavaBridge::FindClass(std::string_view className) const {
    auto it = m_Classes.find(className);
    return it == m_Classes.end() ? nullptr : it->second.get();
}

JavaValue DesktopJavaBridge::CallStatic(std::string_view className, std::string_view method, const JavaArgs& args) {
    DesktopJavaClass* javaClass = FindClass(className);
    if (!javaClass) {
        Log::Error(Str("Java bridge: no class '", className, "' for the static call ", method));
        return {};
    }
    // Kept local so that a value set by a handler that then returns false does not reach the
    // caller.
    JavaValue result;
    if (!javaClass->CallStatic(method, args, result)) {
        Log::Error(Str("Java bridge: class '", className, "' has no static method ", method, " taking ", args.size(),
                       " argument(s) of those types"));
        return {};
    }
    return result;
}

JavaObjectRef DesktopJavaBridge::NewObject(std::string_view className, const JavaArgs& args) {
    DesktopJavaClass* javaClass = FindClass(className);
    JavaObjectRef made = javaClass ? javaClass->NewObject(args) : nullptr;
    // Covers both an unknown class and arguments that the class refuses.
    if (!made) Log::Error(Str("Java bridge: no object of class '", className, "' can be made"));
    return made;
}

JavaValue DesktopJavaBridge::Call(const JavaObjectRef& object, std::string_view method, const JavaArgs& args) {
    // The cast gives null for a null reference as well as for a foreign object; the message below
    // tells them apart.
    auto* desktop = dynamic_cast<DesktopJavaObject*>(object.get());
    if (!desktop) {
        Log::Error(Str("Java bridge: call of ", method, " on ", object ? "an object of another bridge" : "a null object"));
        return {};
    }
    JavaValue result;
    if (!desktop->Call(method, args, result)) {
        Log::Error(Str("Java bridge: '", desktop->GetClassName(), "' has no method ", method, " taking ", args.size(),
                       " argument(s) of those types"));
        return {};
    }
    return result;
}

JavaObjectRef DesktopJavaBridge::CreateProxy(std::string_view interfaceName, JavaProxyHandler handler) {
    // Refused here, where the mistake is made, rather than at the proxy's first call.
    if (!handler) {
        Log::Error(Str("Java bridge: a proxy of '", interfaceName, "' needs a handler"));
        return nullptr;
    }
    return std::make_shared<DesktopProxy>(std::string(interfaceName), std::move(handler));
}

}  // namespace engine
