#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace Nimbo {

// One running program's exclusive use of a folder, held while the object lives: an
// advisory lock (flock) on a lock file in the folder. A second program asking for the
// same folder is refused at once instead of waiting; the lock goes with the process, so
// a crash never leaves the folder locked.
class FolderLock {
public:
    static constexpr const char* kFileName = ".NBSaveData.lock";

    // The lock of `folder`; nullptr with `error` set when another program holds it
    // (`heldElsewhere` true), when the folder is none or cannot be written, or when the
    // lock file cannot be made (something else is at its name: a link, a folder).
    static std::unique_ptr<FolderLock> Acquire(const std::filesystem::path& folder, std::string& error, bool& heldElsewhere);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    const std::filesystem::path& GetFolder() const { return m_Folder; }

private:
    FolderLock(std::filesystem::path folder, int fd) : m_Folder(std::move(folder)), m_Fd(fd) {}

    std::filesystem::path m_Folder;
    int m_Fd;
};

}  // namespace Nimbo
