#include "framework/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace Nimbo {
namespace fs = std::filesystem;
namespace {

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
        done += static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

fs::path AtomicFile::TemporaryPathOf(const fs::path& file) {
    fs::path temporary = file;
    temporary += ".tmp";
    return temporary;
}

bool AtomicFile::Write(const fs::path& file, std::span<const std::uint8_t> bytes, std::string& error) {
    const fs::path temporary = TemporaryPathOf(file);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Reason("cannot create", temporary);
        return false;
    }
    bool ok = WriteAll(fd, bytes);
    if (!ok) error = Reason("cannot write", temporary);
    if (ok && ::fsync(fd) != 0) {
        error = Reason("cannot flush", temporary);
        ok = false;
    }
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

}  // namespace Nimbo
