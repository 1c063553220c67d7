#pragma once
#include <filesystem>
#include <vector>

#include "app/escape-tool/validate/Findings.h"
#include "app/escape-tool/validate/ValidateOptions.h"

namespace escape_tool {

// The whole content checker: the project settings and the recorded build list, every
// scene and template loaded, then the checks across files. Findings come in that order.
class ContentValidator {
public:
    static Findings Run(const std::filesystem::path& contentRoot, const ValidateOptions& options = {});
};

}  // namespace escape_tool
