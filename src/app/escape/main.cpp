// The player: loads a content root and plays its first scene (or the one named), in a
// window when there is a display, otherwise headless.
#include <iostream>
#include <string>
#include <vector>

#include "Player.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv, argv + argc);
    return escape_player::RunCommandLine(args, std::cout, std::cerr);
}
