/*
 * Takes over the engine's log sink, keeps each record, and at the end fails the test for
 * diagnostics nobody announced. Captures that overlap must end in reverse order, as each puts back
 * the sink it found.
 */
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace testing_support {

LogCapture::LogCapture() {
    m_Previous = engine::Log::SetSink([this](const engine::LogRecord& record) { m_Records.push_back(record); });
}

LogCapture::~LogCapture() {
    engine::Log::SetSink(std::move(m_Previous));
    for (const std::string& diagnostic : Diagnostics()) {
        bool expected = false;
        // Any part of a message matches, and one text may cover many messages. An announced text
        // that never turns up is no failure.
        for (const std::string& text : m_Expected) expected |= diagnostic.find(text) != std::string::npos;
        if (!expected) ADD_FAILURE() << "unexpected diagnostic: " << diagnostic;
    }
}

void LogCapture::Expect(std::string text) { m_Expected.push_back(std::move(text)); }

int LogCapture::Count(std::string_view text) const {
    int count = 0;
    for (const auto& record : m_Records) count += record.text.find(text) != std::string::npos ? 1 : 0;
    return count;
}

std::vector<std::string> LogCapture::Diagnostics() const {
    std::vector<std::string> out;
    for (const auto& record : m_Records) {
        if (record.channel == engine::LogChannel::Diagnostic && record.level != engine::LogLevel::Info) {
            out.push_back(record.text);
        }
    }
    return out;
}

}  // namespace testing_support
