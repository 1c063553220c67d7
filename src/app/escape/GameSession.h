#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Application.h"

namespace engine {
class Engine;
class Runtime;
}  // namespace engine

namespace engine::drive {
class Driver;
}

namespace escape_player {

class PlayerBackend;

struct SessionOptions {
    std::filesystem::path content;
    std::filesystem::path data;  // empty: the user's data folder for the game
    std::string scene;           // empty: the first of the build list
    engine::SystemLanguage language = engine::SystemLanguage::English;
};

// Runs of the whole system on one platform and one data folder: start one, stop it, and
// restart as a phone does, either after the app went to the background and quit, or
// after it was killed.
class GameSession {
public:
    GameSession(PlayerBackend& backend, SessionOptions options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Makes the engine, installs the system and loads the first scene; false (with the
    // diagnostics written) when the content cannot start, and StartFailure says why.
    bool Start();
    // Why the last Start failed, in words for the player's output; empty after a start.
    const std::string& StartFailure() const { return m_StartFailure; }
    bool IsRunning() const { return m_Engine != nullptr; }
    // Frees the run without telling it anything.
    void Stop();

    // The app goes to the background (losing the focus, then pausing, in one frame) and
    // quits in the next, as on a phone; the game's handlers of each run. Then a new run
    // starts.
    bool Restart();
    // The player leaves with the back key (answering Yes when the window asks first), and
    // the game quits as it does then. Then a new run starts. False, with StartFailure
    // saying so, when the game does not quit.
    bool RestartFromBackKey();
    // The app is killed: the game is told nothing, and whatever its teardown writes to
    // the data folder is undone, so only what was on disk survives. Then a new run starts.
    bool RestartKilled();

    // Valid while running.
    engine::Runtime& Runtime();
    engine::drive::Driver& Driver() { return *m_Driver; }
    // Takes effect at the next start.
    SessionOptions& Options() { return m_Options; }
    const std::filesystem::path& DataPath() const { return m_DataPath; }
    // Game time (unscaled) of every run so far, the current one included.
    double PlayedSeconds() const;

private:
    PlayerBackend& m_Backend;
    SessionOptions m_Options;
    std::filesystem::path m_DataPath;
    std::unique_ptr<engine::Engine> m_Engine;
    std::unique_ptr<engine::drive::Driver> m_Driver;
    std::string m_StartFailure;
    double m_FinishedRunsSeconds = 0;
};

}  // namespace escape_player
