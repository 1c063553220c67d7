/*
 * Takes a non-blocking exclusive flock on a file in the folder and ties it to an object's lifetime
 * through the open descriptor.
 */
#include "framework/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Nimbo {

std::unique_ptr<FolderLock> FolderLock::Acquire(const std::filesystem::path& folder, std::string& error, bool& heldElsewhere) {
    heldElsewhere = false;
    if (folder.empty()) {
        error = "there is no data folder to lock";
        return nullptr;
    }
    const std::filesystem::path file = folder / kFileName;
    // O_NOFOLLOW refuses a symbolic link under the lock's name; O_CLOEXEC keeps programs started
    // by exec from inheriting the descriptor and with it the lock.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot open the lock file " + file.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    int locked;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        // errno is read before close, which may overwrite it.
        heldElsewhere = errno == EWOULDBLOCK;
        error = heldElsewhere ? "another running game uses the data folder " + folder.string() + " (it holds " + file.string() + ")"
                              : "cannot lock " + file.string() + ": " + std::strerror(errno);
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<FolderLock>(new FolderLock(folder, fd));
}

// Closing the descriptor releases the lock; the file itself stays.
FolderLock::~FolderLock() { ::close(m_Fd); }

}  // namespace Nimbo
