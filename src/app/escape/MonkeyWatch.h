#pragma once
#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace escape_player {

// What a monkey run holds the game to while it plays: no error in the diagnostic log (the
// demo's content is clean, so an error is the code's own invariant broken), save files
// that always decipher, and the memory the process takes.
class MonkeyWatch {
public:
    static constexpr std::size_t kErrorsKept = 10;

    // Captures the diagnostic log until it goes.
    MonkeyWatch();
    ~MonkeyWatch();
    MonkeyWatch(const MonkeyWatch&) = delete;
    MonkeyWatch& operator=(const MonkeyWatch&) = delete;

    // Every save file of `folder` there is deciphers with `key` into JSON; a failure, saying
    // which file after which action, is kept otherwise.
    void CheckSaves(const std::filesystem::path& folder, const std::string& key, const std::string& after);

    bool Clean() const { return m_Errors == 0 && m_SaveFailures.empty(); }
    // The errors (the first kErrorsKept of them) and the save failures, one a line.
    void Report(std::ostream& out) const;

    // The process's resident memory now, and at most so far, in KiB.
    static long ResidentKiB();
    static long PeakResidentKiB();

private:
    engine::Log::Sink m_Previous;
    std::size_t m_Errors = 0;
    std::vector<std::string> m_FirstErrors;
    std::vector<std::string> m_SaveFailures;
};

}  // namespace escape_player
