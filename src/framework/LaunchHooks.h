#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace Qiro {

// The launch steps that belong to parts built on top of the framework, in the order
// Launch::StartUp runs them. Each part's install function sets its hook; an empty hook is
// a step whose part does not exist yet: it is skipped, and the log says so once.
struct LaunchHooks {
    // _initUI: the UI manager and one controller per panel, from the UI table.
    std::function<void()> registerPanels;
    // The SDK bridge, with the launch key.
    std::function<void(const std::string& key)> initSdk;
    std::function<void()> initLevelManager;
    std::function<void()> initDragManager;
    std::function<void()> initDialogManager;
    // _initRes: the item sprite atlas.
    std::function<void(std::string_view atlasPath)> loadItemAtlas;
    // _initChannel: the channel manager, from the platform table.
    std::function<void(std::string_view platformTablePath)> initChannel;
    // The background music, through the audio manager.
    std::function<void(const std::string& music, bool loop)> playBackgroundMusic;
    // AddCustomCom: the game root on "NBDirectorGo", added only when missing.
    std::function<void(engine::GameObject& directorGo)> addGameRoot;
};

}  // namespace Qiro
