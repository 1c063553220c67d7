#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/bridge/JavaBridge.h"

namespace engine {

// A Java class as the desktop build provides it: a stand-in written in C++ that honours
// the contract of the plug-in class it replaces. A stand-in answers only the methods it
// knows; for any other it returns false from the handler so that the bridge reports it.
class DesktopJavaClass {
public:
    virtual ~DesktopJavaClass() = default;
    // Runs a static method; false when the class has no such method.
    virtual bool CallStatic(std::string_view method, const JavaArgs& args, JavaValue& result) = 0;
    // A new instance; null when the class cannot be instantiated (the default).
    virtual JavaObjectRef NewObject(const JavaArgs& args);
};

// An instance made by a stand-in class: its methods run in C++.
class DesktopJavaObject : public JavaObject {
public:
    explicit DesktopJavaObject(std::string className) : m_ClassName(std::move(className)) {}
    const std::string& GetClassName() const override { return m_ClassName; }
    // Runs a method; false when the object has no such method.
    virtual bool Call(std::string_view method, const JavaArgs& args, JavaValue& result) = 0;

private:
    std::string m_ClassName;
};

// The Java bridge of desktop builds: classes are the stand-ins registered by name, objects
// are their C++ instances, and proxies call their handler directly. Messages to scene
// objects are queued like those of a real Java side.
class DesktopJavaBridge final : public JavaBridge {
public:
    // Replaces any class registered under that name.
    void RegisterClass(std::string className, std::shared_ptr<DesktopJavaClass> javaClass);
    DesktopJavaClass* FindClass(std::string_view className) const;

    JavaValue CallStatic(std::string_view className, std::string_view method, const JavaArgs& args = {}) override;
    JavaObjectRef NewObject(std::string_view className, const JavaArgs& args = {}) override;
    JavaValue Call(const JavaObjectRef& object, std::string_view method, const JavaArgs& args = {}) override;
    JavaObjectRef CreateProxy(std::string_view interfaceName, JavaProxyHandler handler) override;

private:
    std::map<std::string, std::shared_ptr<DesktopJavaClass>, std::less<>> m_Classes;
};

}  // namespace engine
