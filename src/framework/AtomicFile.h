#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace Nimbo {

// Replaces a file's contents so that a reader sees either the old contents or the new
// ones, never a mix: the bytes go to a temporary file beside it, are flushed to the disk,
// and the temporary file is renamed over the old one. On any failure the old file is left
// as it was and the temporary file is removed.
//
// The temporary file is created exclusively under a name of its own (never one that
// exists, never through a link planted at that name), so that a stale file of a crashed
// write or a second writer can neither leak into the result nor be written through.
class AtomicFile {
public:
    // How many names Write tries before it gives up.
    static constexpr unsigned kTemporaryAttempts = 16;

    // False with `error` set to what failed (the path and the system's reason).
    static bool Write(const std::filesystem::path& file, std::span<const std::uint8_t> bytes, std::string& error);
    // The name Write tries at `attempt`: "<file>.tmp.<process id>.<attempt>".
    static std::filesystem::path TemporaryPathOf(const std::filesystem::path& file, unsigned attempt);
    // What the writes of this process have cost so far (every call, failed ones too), for
    // the pace a walkthrough reports.
    struct Totals {
        std::uint64_t writes = 0;
        double seconds = 0;
    };
    static Totals GetTotals();

    // Removes what crashed writes of `file` left behind: files and links named "<file>.tmp"
    // or "<file>.tmp.*". Only for a writer that knows nobody else writes the file now.
    static void RemoveStaleTemporaries(const std::filesystem::path& file);
};

}  // namespace Nimbo
