// escape-tool: see EscapeTool.h.
#include <iostream>
#include <string>
#include <vector>

#include "app/escape-tool/EscapeTool.h"

// Hands the arguments and standard streams to Run, switching off stdio synchronisation before any
// input or output.
int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv, argv + argc);
    return escape_tool::Run(args, std::cin, std::cout, std::cerr);
}
