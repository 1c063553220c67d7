// The player: loads a content root and plays its first scene (or the one named), in a
// window when there is a display, otherwise headless.
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "Player.h"

int main(int argc, char** argv) {
    CLI::App app{"escape: plays an escape game from a content folder"};
    escape_player::PlayerOptions options;
    std::string content = "content";
    std::string data;
    std::string screenshot;
    std::string size;
    app.add_option("--content", content, "content root folder")->check(CLI::ExistingDirectory);
    app.add_option("--scene", options.scene, "scene to start with (default: the first of the build list)");
    app.add_option("--frames", options.frames, "frames to run (default: until the window closes; 600 without a window)")
        ->check(CLI::PositiveNumber);
    app.add_option("--data", data, "persistent data folder (default: the user's data folder for the game)");
    app.add_option("--language", options.language, "system language: a locale such as zh_CN or ja_JP, or a name such as Korean");
    app.add_flag("--headless", options.headless, "run without a window even when a display exists");
    app.add_option("--screenshot", screenshot, "write a PNG of the screen (offscreen when there is no window)");
    app.add_option("--at-frame", options.atFrame, "frame after which the screenshot is taken (default: the last)")
        ->check(CLI::PositiveNumber);
    app.add_option("--size", size, "screen size WxH in pixels (default 540x960)");
    std::string script;
    app.add_option("--script", script, "play a walkthrough script (headless; exits 0 when every step held)")->check(CLI::ExistingFile);
    app.add_flag("--window", options.window, "with --script: play it in the window, input sent as the window's own mouse events");
    CLI11_PARSE(app, argc, argv);

    options.content = content;
    options.data = data;
    options.screenshot = screenshot;
    options.script = script;
    if (!size.empty() && !escape_player::ParseSize(size, options.width, options.height)) {
        std::cerr << "escape: --size wants WxH, for example 540x960\n";
        return 2;
    }
    return escape_player::RunPlayer(options, std::cout);
}
