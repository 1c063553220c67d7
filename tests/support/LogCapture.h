#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace testing_support {

// Captures both logs for the life of the object. Warnings and errors of the diagnostic
// log that the test did not announce with Expect fail the test when the capture ends,
// so that an unexpected diagnostic never goes unseen.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Announces a diagnostic: every warning or error containing `text` is expected.
    void Expect(std::string text);
    // Number of records (any channel, any level) containing `text`.
    int Count(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    const std::vector<engine::LogRecord>& Records() const { return m_Records; }
    // Records of the diagnostic log at warning or error level.
    std::vector<std::string> Diagnostics() const;
    void Clear() { m_Records.clear(); }

private:
    std::vector<engine::LogRecord> m_Records;
    std::vector<std::string> m_Expected;
    engine::Log::Sink m_Previous;
};

}  // namespace testing_support
