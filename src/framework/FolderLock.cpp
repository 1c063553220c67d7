/*
 * Checks that a folder exists and can be written, then opens its lock file and takes the lock
 * without waiting. The open descriptor carries the lock: Acquire hands it to the returned object,
 * whose destructor closes it. A failure returns null with a reason, after closing the descriptor
 * if one was open.
 */
#include "framework/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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
    // A folder the game could only read would let it play and lose everything it saves.
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) {
        // Saved first, since building the message may change errno.
        const int why = errno;
        error = "the data folder " + folder.string() + " cannot be used: " + std::strerror(why);
        return nullptr;
    }
    if (!S_ISDIR(info.st_mode)) {
        error = "the data folder " + folder.string() + " is not a folder";
        return nullptr;
    }
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        const int why = errno;
        error = "the data folder " + folder.string() + " cannot be written: " + std::strerror(why);
        return nullptr;
    }
    const std::filesystem::path file = folder / kFileName;
    // O_CLOEXEC keeps a program started from this one from inheriting the descriptor and holding
    // the lock on.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int why = errno;
        error = "cannot open the lock file " + file.string() + ": " +
                (why == ELOOP ? std::string("it is a link") : why == EISDIR ? std::string("it is a folder") : std::strerror(why));
        return nullptr;
    }
    int locked;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        // EWOULDBLOCK means the lock is taken, also when this same process took it through an
        // earlier Acquire.
        heldElsewhere = errno == EWOULDBLOCK;
        error = heldElsewhere ? "another running game uses the data folder " + folder.string() + " (it holds " + file.string() + ")"
                              : "cannot lock " + file.string() + ": " + std::strerror(errno);
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<FolderLock>(new FolderLock(folder, fd));
}

// Closing releases the lock; the file itself stays for the next Acquire to open.
FolderLock::~FolderLock() { ::close(m_Fd); }

}  // namespace Nimbo
