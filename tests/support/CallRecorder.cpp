/*
 * Filters the call log by case-sensitive substring into copies, so a later Clear leaves the result
 * intact.
 */
#include "support/CallRecorder.h"

namespace testing_support {

std::vector<std::string> CallLog::Matching(std::string_view text) const {
    std::vector<std::string> out;
    for (const std::string& line : m_Lines) {
        if (line.find(text) != std::string::npos) out.push_back(line);
    }
    return out;
}

}  // namespace testing_support
