#pragma once
#include <filesystem>
#include <optional>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/core/Application.h"

namespace escape_player {

struct PlayerOptions {
    std::filesystem::path content = "content";
    std::string scene;
    std::filesystem::path data;
    std::string language;
    int frames = -1;  // -1: until the window closes; 600 without a window
    bool headless = false;
    std::filesystem::path screenshot;
    int atFrame = -1;  // -1: the last frame run
    int width = 540;
    int height = 960;
    // A walkthrough script to play instead (headless unless `window`).
    std::filesystem::path script;
    bool window = false;
    // With a script: a line for each scene reached, with its game and wall time.
    bool progress = false;
    // Writes what the player does as a walkthrough script (SessionRecorder).
    std::filesystem::path record;
    // Plays as a monkey (RunMonkey) from this seed instead.
    std::optional<unsigned> monkeySeed;
};

// Plays the content: in a window when a display exists (and --headless was not given),
// else headless (a screenshot is then drawn offscreen). With a script, plays the script
// instead (RunWalkthrough). Prints what it does to `out`. Returns the process exit code:
// non-zero, with the reason printed, when the game could not start or stopped on an error.
int RunPlayer(const PlayerOptions& options, std::ostream& out);

// A locale or language name ("zh_CN", "Japanese"); false, printing why, when unknown.
bool ParseLanguage(const std::string& text, engine::SystemLanguage& language, std::ostream& out);

// Reads the player's command line (args[0] is the program) and runs it; usage errors go
// to `err` and exit with 2.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// "540x960" to width and height; false when malformed or out of 16..8192.
bool ParseSize(const std::string& text, int& width, int& height);

}  // namespace escape_player
