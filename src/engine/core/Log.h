#pragma once
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

// Two logs: the engine's diagnostic log (bad content, refused paths, broken invariants of
// data) and the debug log that game code writes to. Both go to one sink; tests replace
// the sink to capture and check what was written.
enum class LogChannel { Diagnostic, Debug };
enum class LogLevel { Info, Warning, Error };

struct LogRecord {
    LogChannel channel;
    LogLevel level;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(const LogRecord&)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    // The debug log: messages of game code, not problems of the engine.
    static void Debug(std::string_view text, LogLevel level = LogLevel::Info);

    // Replaces the sink and returns the previous one; an empty sink restores stderr.
    static Sink SetSink(Sink sink);
    // Bytes that are not UTF-8 are written as "\xNN".
    static void Write(const LogRecord& record);
};

// Concatenates anything streamable; diagnostics are built with it.
template <class... Parts>
std::string Str(const Parts&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
}

}  // namespace engine
