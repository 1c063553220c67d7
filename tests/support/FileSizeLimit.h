#pragma once
#include <sys/resource.h>

#include <csignal>
#include <cstddef>

namespace testing_support {

// While it lives, no file of this process may grow beyond `bytes`: writes past it fail
// as on a full disk (EFBIG; the signal that would end the process is ignored meanwhile).
// Works the same for every user, root included.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::size_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_Previous{};
    struct sigaction m_PreviousSignal {};
};

}  // namespace testing_support
