#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/bridge/DesktopJavaBridge.h"

namespace engine {

// The few classes of the Java library that calls across the bridge build their arguments
// with, as desktop stand-ins: java.util.HashMap with string keys, and java.lang.Double made
// from its text. A text that is not a number makes no Double (Java would throw), which the
// bridge reports.
class DesktopHashMap final : public DesktopJavaObject {
public:
    DesktopHashMap();
    // put(key, value): replaces an earlier value of the key and answers it (null if none).
    bool Call(std::string_view method, const JavaArgs& args, JavaValue& result) override;
    const std::map<std::string, JavaValue, std::less<>>& GetEntries() const { return m_Entries; }

private:
    std::map<std::string, JavaValue, std::less<>> m_Entries;
};

class DesktopDouble final : public DesktopJavaObject {
public:
    explicit DesktopDouble(double value);
    // The system calls no method of a Double; the stand-ins read its value.
    bool Call(std::string_view, const JavaArgs&, JavaValue&) override { return false; }
    double GetValue() const { return m_Value; }

private:
    double m_Value;
};

// Registers java.util.HashMap and java.lang.Double on the bridge.
void RegisterJavaLangStandIns(DesktopJavaBridge& bridge);

}  // namespace engine
