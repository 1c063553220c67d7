/*
 * Replaces files through a fixed chain: create a temporary file, write, flush, close, rename, then
 * flush the folder. Up to the rename, the first step that fails sets the error text and the
 * temporary file, if one was made, is unlinked. RemoveStaleTemporaries finds leftovers by the same
 * suffix that TemporaryPathOf puts into the names, so the two must change together. Two
 * process-wide atomic counters collect the number and duration of the writes for GetTotals.
 */
#include "framework/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>

namespace Nimbo {
namespace fs = std::filesystem;
namespace {

constexpr const char* kTemporarySuffix = ".tmp";

// Saves may be written from more than one thread.
std::atomic<std::uint64_t> g_Writes{0};
std::atomic<std::int64_t> g_WriteNanoseconds{0};

// Adds the time from its making to its end to the totals.
class WriteTimer {
public:
    WriteTimer() : m_Start(std::chrono::steady_clock::now()) {}
    ~WriteTimer() {
        const auto spent = std::chrono::steady_clock::now() - m_Start;
        g_Writes.fetch_add(1, std::memory_order_relaxed);
        g_WriteNanoseconds.fetch_add(std::chrono::duration_cast<std::chrono::nanoseconds>(spent).count(), std::memory_order_relaxed);
    }
    // A copy would count the same write twice, once as each object ends.
    WriteTimer(const WriteTimer&) = delete;
    WriteTimer& operator=(const WriteTimer&) = delete;

private:
    std::chrono::steady_clock::time_point m_Start;
};

// Reads errno, so it must be called straight after the failed step, before another call such as
// close can change it.
std::string Reason(const char* step, const fs::path& path) {
    return std::string(step) + " " + path.string() + ": " + std::strerror(errno);
}

// Writes every byte, retrying short writes and interruptions.
bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A short write moves the start on: if 6 of 10 bytes went out, the next round offers the
        // last 4. Empty input skips the loop and counts as written.
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// Creates a new temporary file for `file`; -1 with `error` set when no name is free.
int CreateTemporary(const fs::path& file, fs::path& temporary, std::string& error) {
    for (unsigned attempt = 0; attempt < AtomicFile::kTemporaryAttempts; ++attempt) {
        temporary = AtomicFile::TemporaryPathOf(file, attempt);
        // O_EXCL: never an existing file, and never through a link at the name.
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) return fd;
        // A taken name is worth another attempt; other errors, such as a missing folder, end the
        // search at once.
        if (errno != EEXIST) {
            error = Reason("cannot create", temporary);
            return -1;
        }
    }
    error = "cannot create a temporary file beside " + file.string() + ": " + std::to_string(AtomicFile::kTemporaryAttempts) +
            " names are taken";
    return -1;
}

}  // namespace

fs::path AtomicFile::TemporaryPathOf(const fs::path& file, unsigned attempt) {
    fs::path temporary = file;
    // Appends to the file name itself, which keeps the temporary file in the same folder: rename
    // cannot cross file systems.
    temporary += std::string(kTemporarySuffix) + "." + std::to_string(::getpid()) + "." + std::to_string(attempt);
    return temporary;
}

AtomicFile::Totals AtomicFile::GetTotals() {
    return {g_Writes.load(std::memory_order_relaxed), static_cast<double>(g_WriteNanoseconds.load(std::memory_order_relaxed)) * 1e-9};
}

bool AtomicFile::Write(const fs::path& file, std::span<const std::uint8_t> bytes, std::string& error) {
    const WriteTimer timer;
    fs::path temporary;
    const int fd = CreateTemporary(file, temporary, error);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, bytes);
    if (!ok) error = Reason("cannot write", temporary);
    // The data must reach the disk before the rename; otherwise a power cut could leave the new
    // name on incomplete contents.
    if (ok && ::fsync(fd) != 0) {
        error = Reason("cannot flush", temporary);
        ok = false;
    }
    // Closes after a failed step too, to free the descriptor, but keeps the first error.
    if (::close(fd) != 0 && ok) {
        error = Reason("cannot close", temporary);
        ok = false;
    }
    if (ok && ::rename(temporary.c_str(), file.c_str()) != 0) {
        error = Reason("cannot rename over", file);
        ok = false;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    // Make the rename itself durable; a failure here leaves a complete file either way.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

void AtomicFile::RemoveStaleTemporaries(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const std::string stale = file.filename().string() + kTemporarySuffix;
    std::error_code ec;
    // A folder that cannot be read sets ec, which ends the loop without an exception.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // For save.json this takes save.json.tmp and save.json.tmp.42.0 but passes over
        // save.json.tmpl.
        if (name != stale && !name.starts_with(stale + ".")) continue;
        std::error_code ignored;
        // Looks at a link itself, not at its target, and remove likewise deletes just the link;
        // folders stay.
        const fs::file_status status = it->symlink_status(ignored);
        if (fs::is_regular_file(status) || fs::is_symlink(status)) fs::remove(it->path(), ignored);
    }
}

}  // namespace Nimbo
