/*
 * Funnels the logging overloads into one Write, which tests an on/off flag and then passes the
 * text to the engine's log at the level the overload stands for. The flag starts out false, so
 * messages are dropped until SetEnabled(true) runs. Overloads without a context pass null and log
 * the bare message.
 */
#include "framework/QDebug.h"

#include <atomic>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace Qiro {
namespace {

std::atomic<bool> g_Enabled{false};

void Write(std::string_view message, const engine::Object* context, engine::LogLevel level) {
    // Relaxed order is enough because the flag publishes no other data.
    if (!g_Enabled.load(std::memory_order_relaxed)) return;
    if (context) {
        // "Saved" with an object named Door is logged as: Saved ('Door').
        engine::Log::Debug(engine::Str(message, " ('", context->GetName(), "')"), level);
    } else {
        engine::Log::Debug(message, level);
    }
}

}  // namespace

void QDebug::SetEnabled(bool enabled) { g_Enabled.store(enabled, std::memory_order_relaxed); }
bool QDebug::IsEnabled() { return g_Enabled.load(std::memory_order_relaxed); }

void QDebug::Log(std::string_view message) { Write(message, nullptr, engine::LogLevel::Info); }
void QDebug::LogWarning(std::string_view message) { Write(message, nullptr, engine::LogLevel::Warning); }
void QDebug::LogError(std::string_view message) { Write(message, nullptr, engine::LogLevel::Error); }
void QDebug::Log(std::string_view message, const engine::Object* context) { Write(message, context, engine::LogLevel::Info); }
void QDebug::LogWarning(std::string_view message, const engine::Object* context) {
    Write(message, context, engine::LogLevel::Warning);
}
void QDebug::LogError(std::string_view message, const engine::Object* context) {
    Write(message, context, engine::LogLevel::Error);
}

}  // namespace Qiro
