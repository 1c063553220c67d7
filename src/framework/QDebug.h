#pragma once
#include <string_view>

namespace engine {
class Object;
}

namespace Qiro {

// The game's debug log. It discards every message unless enabled (the shipped
// configuration keeps it off); when enabled, messages go to the engine's debug log with
// the name of the object they concern.
class QDebug {
public:
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void Log(std::string_view message, const engine::Object* context);
    static void LogWarning(std::string_view message, const engine::Object* context);
    static void LogError(std::string_view message, const engine::Object* context);
};

}  // namespace Qiro
