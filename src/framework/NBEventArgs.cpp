/*
 * Copies, moves and clears an event's argument list, whose first kInline values sit in raw storage
 * and the rest in a vector. m_Count covers both parts and decides which raw slots hold live
 * values, so inline values are constructed and destroyed by hand in step with it. The two report
 * functions write the warnings for failed checked reads.
 */
#include "framework/NBEventArgs.h"

#include <cassert>

#include "engine/core/Log.h"

namespace Nimbo {

NBEventArgs::NBEventArgs(const NBEventArgs& other) {
    for (std::size_t i = 0; i < other.m_Count; ++i) Emplace(other[i]);
}

NBEventArgs::NBEventArgs(NBEventArgs&& other) noexcept {
    const std::size_t inlineCount = other.m_Count < kInline ? other.m_Count : kInline;
    for (std::size_t i = 0; i < inlineCount; ++i) ::new (static_cast<void*>(InlineSlot(i))) NBEventValue(std::move(*other.InlineSlot(i)));
    m_Overflow = std::move(other.m_Overflow);
    m_Count = other.m_Count;
    // The moved-from inline values still exist and must be destroyed; this does it and leaves the
    // source empty.
    other.Clear();
}

NBEventArgs& NBEventArgs::operator=(const NBEventArgs& other) {
    // Without this test, assigning a list to itself would clear the values about to be copied.
    if (this != &other) {
        Clear();
        for (std::size_t i = 0; i < other.m_Count; ++i) Emplace(other[i]);
    }
    return *this;
}

NBEventArgs& NBEventArgs::operator=(NBEventArgs&& other) noexcept {
    if (this != &other) {
        Clear();
        const std::size_t inlineCount = other.m_Count < kInline ? other.m_Count : kInline;
        for (std::size_t i = 0; i < inlineCount; ++i) {
            ::new (static_cast<void*>(InlineSlot(i))) NBEventValue(std::move(*other.InlineSlot(i)));
        }
        m_Overflow = std::move(other.m_Overflow);
        m_Count = other.m_Count;
        other.Clear();
    }
    return *this;
}

void NBEventArgs::Clear() {
    // With 8 values, the 6 inline ones are destroyed by hand and the vector destroys the other 2.
    const std::size_t inlineCount = m_Count < kInline ? m_Count : kInline;
    for (std::size_t i = 0; i < inlineCount; ++i) InlineSlot(i)->~NBEventValue();
    m_Overflow.clear();
    m_Count = 0;
}

const NBEventValue& NBEventArgs::operator[](std::size_t index) const {
    assert(index < m_Count && "event argument index out of range");
    // Index 7 reads m_Overflow[1].
    return index < kInline ? *InlineSlot(index) : m_Overflow[index - kInline];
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
