#include "engine/core/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {
namespace {

using Status = RegularFile::Status;

RegularFile::Result Failure(Status status, std::string reason) { return {status, {}, std::move(reason)}; }

RegularFile::Result TooLarge(std::size_t maxBytes) {
    return Failure(Status::TooLarge, "is larger than " + std::to_string(maxBytes) + " bytes");
}

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder";
    if (S_ISFIFO(mode)) return "is a FIFO";
    if (S_ISSOCK(mode)) return "is a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device";
    return "is not a regular file";
}

// Opens and checks the file; on success `fd` is open and the caller closes it.
RegularFile::Result Open(const std::filesystem::path& file, std::size_t maxBytes, int& fd, std::size_t& size) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // ENOTDIR: a part of the path is no folder, so nothing can be at it.
        if (errno == ENOENT || errno == ENOTDIR) return Failure(Status::Missing, "does not exist");
        if (errno == ELOOP) return Failure(Status::NotRegular, "is a link");
        return Failure(Status::Unreadable, std::string("cannot be opened: ") + std::strerror(errno));
    }
    struct stat info {};
    RegularFile::Result result;
    if (::fstat(fd, &info) != 0) {
        result = Failure(Status::Unreadable, std::string("cannot be examined: ") + std::strerror(errno));
    } else if (!S_ISREG(info.st_mode)) {
        result = Failure(Status::NotRegular, KindOf(info.st_mode));
    } else if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        result = TooLarge(maxBytes);
    } else {
        size = static_cast<std::size_t>(info.st_size);
        result.status = Status::Read;
        return result;
    }
    ::close(fd);
    fd = -1;
    return result;
}

}  // namespace

RegularFile::Result RegularFile::Inspect(const std::filesystem::path& file, std::size_t maxBytes) {
    int fd = -1;
    std::size_t size = 0;
    Result result = Open(file, maxBytes, fd, size);
    if (fd >= 0) ::close(fd);
    return result;
}

RegularFile::Result RegularFile::Read(const std::filesystem::path& file, std::size_t maxBytes) {
    int fd = -1;
    std::size_t size = 0;
    Result result = Open(file, maxBytes, fd, size);
    if (fd < 0) return result;
    // The file may have grown since it was examined: reading goes on to the end, but never
    // past one byte more than the bound, which is enough to tell.
    result.bytes.resize(size);
    std::size_t done = 0;
    while (true) {
        if (done == result.bytes.size()) {
            if (done > maxBytes) break;
            result.bytes.resize(std::min(maxBytes + 1, std::max(done * 2, done + 4096)));
        }
        const ssize_t got = ::read(fd, result.bytes.data() + done, result.bytes.size() - done);
        if (got < 0) {
            if (errno == EINTR) continue;
            result = Failure(Status::Unreadable, std::string("cannot be read: ") + std::strerror(errno));
            break;
        }
        if (got == 0) {
            result.bytes.resize(done);
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    ::close(fd);
    if (result.status == Status::Read && result.bytes.size() > maxBytes) result = TooLarge(maxBytes);
    return result;
}

}  // namespace engine
