#pragma once
#include <sstream>
#include <string>
#include <vector>

#include "app/escape-tool/EscapeTool.h"

namespace escape_tool_test {

struct Outcome {
    int status;
    std::string out, err;
};

// Runs escape-tool in process with `args` after the program's name.
inline Outcome Tool(std::vector<std::string> args) {
    args.insert(args.begin(), "escape-tool");
    std::istringstream in;
    std::ostringstream out, err;
    const int status = escape_tool::Run(args, in, out, err);
    return {status, out.str(), err.str()};
}

}  // namespace escape_tool_test
