#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bridge/JavaValue.h"

namespace engine {

// Handles the calls the Java side makes on a proxy: the method name and its arguments; the
// result goes back to the Java caller.
using JavaProxyHandler = std::function<JavaValue(std::string_view method, const JavaArgs& args)>;

// What the system needs of a Java bridge: call a static method of a class by name, create
// an object, call a method of an object by name, implement a Java interface with a proxy,
// and messages from the Java side to a scene object by name. The desktop build implements
// it with stand-ins of the plug-ins written in C++ (DesktopJavaBridge); an Android build
// would put JNI behind the same interface.
//
// A call that cannot be made (no such class or method, wrong arguments) is a diagnostic
// naming the class and the method, and answers null; it never throws.
// Calls are made on the main thread. Only SendMessage may be called from any thread.
class JavaBridge {
public:
    JavaBridge() = default;
    virtual ~JavaBridge();
    JavaBridge(const JavaBridge&) = delete;
    JavaBridge& operator=(const JavaBridge&) = delete;

    // The bridge of the running engine; nullptr when none is installed.
    static JavaBridge* Current();
    static void SetCurrent(JavaBridge* bridge);

    virtual JavaValue CallStatic(std::string_view className, std::string_view method, const JavaArgs& args = {}) = 0;
    // null when the class cannot be made.
    virtual JavaObjectRef NewObject(std::string_view className, const JavaArgs& args = {}) = 0;
    virtual JavaValue Call(const JavaObjectRef& object, std::string_view method, const JavaArgs& args = {}) = 0;
    // An object of the Java interface `interfaceName` whose methods run `handler`.
    virtual JavaObjectRef CreateProxy(std::string_view interfaceName, JavaProxyHandler handler) = 0;

    // From the Java side: `method` with the argument `text` to the active scene object named
    // `objectName`, delivered on the main thread by the next DeliverMessages (at the start
    // of the next frame). Safe from any thread.
    void SendMessage(std::string objectName, std::string method, std::string text);
    // Delivers the queued messages in the order they were sent; a message whose object is
    // missing or does not take it is a diagnostic. Messages sent while delivering wait for
    // the next call. Main thread.
    void DeliverMessages();
    std::size_t GetPendingMessageCount() const;

private:
    struct Message {
        std::string objectName;
        std::string method;
        std::string text;
    };

    mutable std::mutex m_Mutex;
    std::vector<Message> m_Queue;    // guarded by m_Mutex
    std::vector<Message> m_Working;  // main thread only
};

}  // namespace engine
