#include "engine/bridge/DesktopJavaLang.h"

#include <charconv>
#include <memory>
#include <utility>

#include "engine/bridge/SdkPlugin.h"

namespace engine {
namespace {

class HashMapClass final : public DesktopJavaClass {
public:
    bool CallStatic(std::string_view, const JavaArgs&, JavaValue&) override { return false; }
    // new HashMap() or new HashMap(int initialCapacity).
    JavaObjectRef NewObject(const JavaArgs& args) override {
        // A capacity is checked for its type and then dropped, as the entries live in a std::map.
        if (args.size() > 1 || (args.size() == 1 && !args[0].AsInt())) return nullptr;
        return std::make_shared<DesktopHashMap>();
    }
};

class DoubleClass final : public DesktopJavaClass {
public:
    bool CallStatic(std::string_view, const JavaArgs&, JavaValue&) override { return false; }
    // new Double(String): the whole text must be a number.
    JavaObjectRef NewObject(const JavaArgs& args) override {
        if (args.size() != 1 || !args[0].AsString()) return nullptr;
        const std::string& text = *args[0].AsString();
        double value = 0;
        const char* end = text.data() + text.size();
        // from_chars ignores the locale and skips no leading space, so " 1" is refused; the test
        // of `stop` refuses "1.5x", where parsing ends at the x.
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        if (text.empty() || error != std::errc() || stop != end) return nullptr;
        return std::make_shared<DesktopDouble>(value);
    }
};

}  // namespace

DesktopHashMap::DesktopHashMap() : DesktopJavaObject(SdkPlugin::kHashMap) {}

bool DesktopHashMap::Call(std::string_view method, const JavaArgs& args, JavaValue& result) {
    if (method != SdkPlugin::kPut || args.size() != 2 || !args[0].AsString()) return false;
    // try_emplace leaves an existing entry untouched, so the old value can still be handed back:
    // after put("a", "x"), put("a", "y") answers "x" and stores "y".
    auto [it, added] = m_Entries.try_emplace(*args[0].AsString(), args[1]);
    if (added) {
        result = {};
    } else {
        result = std::exchange(it->second, args[1]);
    }
    return true;
}

DesktopDouble::DesktopDouble(double value) : DesktopJavaObject(SdkPlugin::kDouble), m_Value(value) {}

void RegisterJavaLangStandIns(DesktopJavaBridge& bridge) {
    bridge.RegisterClass(SdkPlugin::kHashMap, std::make_shared<HashMapClass>());
    bridge.RegisterClass(SdkPlugin::kDouble, std::make_shared<DoubleClass>());
}

}  // namespace engine
