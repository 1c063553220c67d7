#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace escape_player {

class WindowPlatform;

// The window module (escape-window.so): the SDL window, offscreen drawing and sound, with
// the window, picture, font and mixer libraries they need. It is loaded the first time a
// window is opened or a frame is drawn offscreen, so that a headless run never maps those
// libraries. It binds to the engine of the program that loads it (which exports its
// symbols), so the engine exists once in the process.
class WindowModule {
public:
    // The player's own: looked for next to the program, then where the build put it.
    static WindowModule& Default();
    // Looked for at each of the files in turn.
    explicit WindowModule(std::vector<std::filesystem::path> files);
    WindowModule(const WindowModule&) = delete;
    WindowModule& operator=(const WindowModule&) = delete;

    // Loads the module on the first call; nullptr when it cannot be, and Error() says why.
    // A loaded module stays for the rest of the process: windows, surfaces and SDL's own
    // exit handlers made by it may outlive any one caller.
    WindowPlatform* Platform();
    const std::string& Error() const { return m_Error; }

private:
    WindowPlatform* Load();

    std::vector<std::filesystem::path> m_Files;
    bool m_Tried = false;
    WindowPlatform* m_Platform = nullptr;
    std::string m_Error;
};

}  // namespace escape_player
