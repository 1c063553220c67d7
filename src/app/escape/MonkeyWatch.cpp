/*
 * Listens to the engine's log for as long as the object lives, counting diagnostic errors, and
 * reads save files back on request to see whether they decipher. Both kinds of failure pile up in
 * members that the report prints at the end. The memory figures come straight from the system and
 * touch none of that state.
 */
#include "MonkeyWatch.h"

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <ostream>

#include "drive/SaveRecord.h"

namespace escape_player {
namespace fs = std::filesystem;
namespace {

constexpr const char* kSaveFiles[] = {"UserData.Qiro", "PmData.Qiro"};

}  // namespace

MonkeyWatch::MonkeyWatch() {
    // The sink holds this object's address, so the destructor has to put the previous sink back
    // before the members go.
    m_Previous = engine::Log::SetSink([this](const engine::LogRecord& record) {
        if (record.channel != engine::LogChannel::Diagnostic || record.level != engine::LogLevel::Error) return;
        // The count runs on after the texts stop: 12 errors keep 10 texts, and Report adds "and 2
        // more errors".
        if (m_Errors++ < kErrorsKept) m_FirstErrors.push_back(record.text);
    });
}

MonkeyWatch::~MonkeyWatch() { engine::Log::SetSink(std::move(m_Previous)); }

void MonkeyWatch::CheckSaves(const fs::path& folder, const std::string& key, const std::string& after) {
    for (const char* name : kSaveFiles) {
        std::error_code ec;
        // A save file that does not exist yet is no failure.
        if (!fs::exists(folder / name, ec)) continue;
        const auto record = escape_drive::SaveRecord::Read(folder, name, key);
        if (!record) m_SaveFailures.push_back(std::string(name) + " after " + after + ": " + record.Message());
    }
}

void MonkeyWatch::Report(std::ostream& out) const {
    for (const std::string& error : m_FirstErrors) out << "escape: monkey: error: " << error << "\n";
    if (m_Errors > m_FirstErrors.size()) out << "escape: monkey: and " << m_Errors - m_FirstErrors.size() << " more errors\n";
    for (const std::string& failure : m_SaveFailures) out << "escape: monkey: save: " << failure << "\n";
}

long MonkeyWatch::ResidentKiB() {
    // statm's second field: resident pages.
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    if (!(statm >> size >> resident)) return 0;
    // With 4096-byte pages, 1000 resident pages give 1000 * 4 = 4000 KiB.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long MonkeyWatch::PeakResidentKiB() {
    rusage usage{};
    return getrusage(RUSAGE_SELF, &usage) == 0 ? usage.ru_maxrss : 0;
}

}  // namespace escape_player
