#include "framework/NBEventArgs.h"

#include <cassert>

#include "engine/core/Log.h"

namespace Nimbo {

NBEventArgs::NBEventArgs(std::initializer_list<NBEventValue> values) {
    for (const NBEventValue& value : values) Add(value);
}

const NBEventValue& NBEventArgs::operator[](std::size_t index) const {
    assert(index < m_Count && "event argument index out of range");
    return index < kInline ? m_Inline[index] : m_Overflow[index - kInline];
}

void NBEventArgs::Add(NBEventValue value) {
    if (m_Count < kInline) {
        m_Inline[m_Count] = std::move(value);
    } else {
        m_Overflow.push_back(std::move(value));
    }
    ++m_Count;
}

void NBEventArgs::ReportCount(std::string_view tag, std::size_t wanted) const {
    engine::Log::Debug(engine::Str("event '", tag, "' carries ", m_Count, " argument", m_Count == 1 ? "" : "s",
                                   ", the handler needs ", wanted, "; skipped"),
                       engine::LogLevel::Warning);
}

void NBEventArgs::ReportType(std::string_view tag, std::size_t index, NBEventValue::Kind found, std::string_view expected) {
    engine::Log::Debug(engine::Str("event '", tag, "': argument ", index, " is ", NBEventValue::KindName(found), ", the handler needs ",
                                   expected, "; skipped"),
                       engine::LogLevel::Warning);
}

}  // namespace Nimbo
