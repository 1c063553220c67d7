/*
 * Lowers the file-size limit of the process for the object's life, then puts back the old limit
 * and signal action.
 */
#include "support/FileSizeLimit.h"

#include <stdexcept>

namespace testing_support {

FileSizeLimit::FileSizeLimit(std::size_t bytes) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    if (::sigaction(SIGXFSZ, &ignore, &m_PreviousSignal) != 0 || ::getrlimit(RLIMIT_FSIZE, &m_Previous) != 0) {
        throw std::runtime_error("cannot limit the size of files");
    }
    rlimit limited = m_Previous;
    // Only the soft limit changes. The hard limit stays, so the destructor can raise the soft one
    // again without privileges.
    limited.rlim_cur = static_cast<rlim_t>(bytes);
    if (::setrlimit(RLIMIT_FSIZE, &limited) != 0) throw std::runtime_error("cannot limit the size of files");
}

FileSizeLimit::~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &m_Previous);
    ::sigaction(SIGXFSZ, &m_PreviousSignal, nullptr);
}

}  // namespace testing_support
