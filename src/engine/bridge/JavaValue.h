#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// An object on the Java side (an instance, or a proxy implementing a Java interface). The
// bridge that made it knows what is behind it; callers only pass it back to the bridge.
class JavaObject {
public:
    virtual ~JavaObject() = default;
    // The Java class name, or the interface name of a proxy.
    virtual const std::string& GetClassName() const = 0;
};

using JavaObjectRef = std::shared_ptr<JavaObject>;

// One argument or result of a Java call: nothing (void, null, or a failed call), a
// boolean, an int, a long, a float, a double, a string or an object.
class JavaValue {
public:
    JavaValue() = default;
    JavaValue(bool value) : m_Value(value) {}
    JavaValue(int value) : m_Value(value) {}
    JavaValue(long long value) : m_Value(value) {}
    JavaValue(float value) : m_Value(value) {}
    JavaValue(double value) : m_Value(value) {}
    JavaValue(const char* text) : m_Value(std::string(text ? text : "")) {}
    JavaValue(std::string text) : m_Value(std::move(text)) {}
    JavaValue(std::string_view text) : m_Value(std::string(text)) {}
    JavaValue(JavaObjectRef object) : m_Value(std::move(object)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(m_Value); }
    // nullptr when the value is of another type.
    const bool* AsBool() const { return std::get_if<bool>(&m_Value); }
    const int* AsInt() const { return std::get_if<int>(&m_Value); }
    const long long* AsLong() const { return std::get_if<long long>(&m_Value); }
    const float* AsFloat() const { return std::get_if<float>(&m_Value); }
    const double* AsDouble() const { return std::get_if<double>(&m_Value); }
    const std::string* AsString() const { return std::get_if<std::string>(&m_Value); }
    const JavaObjectRef* AsObject() const { return std::get_if<JavaObjectRef>(&m_Value); }

    // "null", "an int", "a string", ... for diagnostics.
    std::string_view TypeName() const;

private:
    std::variant<std::monostate, bool, int, long long, float, double, std::string, JavaObjectRef> m_Value;
};

using JavaArgs = std::vector<JavaValue>;

}  // namespace engine
