/*
 * Sends log records to one replaceable sink, or to stderr when none is set. The level functions
 * build a record and pass it to Write, which first makes sure the text is valid UTF-8.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

#include "engine/core/Utf8.h"

namespace engine {
namespace {

Log::Sink& CurrentSink() {
    // Created on first use, so logging works even during static initialisation.
    static Log::Sink sink;
    return sink;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

void Log::Info(std::string_view text) { Write({LogChannel::Diagnostic, LogLevel::Info, std::string(text)}); }
void Log::Warning(std::string_view text) { Write({LogChannel::Diagnostic, LogLevel::Warning, std::string(text)}); }
void Log::Error(std::string_view text) { Write({LogChannel::Diagnostic, LogLevel::Error, std::string(text)}); }
void Log::Debug(std::string_view text, LogLevel level) { Write({LogChannel::Debug, level, std::string(text)}); }

// Returns the previous sink so a caller can put it back; an empty sink restores stderr output.
Log::Sink Log::SetSink(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

void Log::Write(const LogRecord& record) {
    // Messages quote names and values read from files; their bytes must not break the log.
    if (!IsUtf8(record.text)) {
        // Ends after one extra call, provided the escaped text passes IsUtf8.
        Write({record.channel, record.level, EscapeInvalidUtf8(record.text)});
        return;
    }
    if (const Sink& sink = CurrentSink()) {
        sink(record);
        return;
    }
    // A debug-channel warning prints as "[debug warning] text", a diagnostic one as "[warning]
    // text".
    std::fprintf(stderr, "[%s%s] %s\n", record.channel == LogChannel::Debug ? "debug " : "",
                 LevelName(record.level), record.text.c_str());
}

}  // namespace engine
