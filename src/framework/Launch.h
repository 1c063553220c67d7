#pragma once
#include <string>

#include "framework/LaunchHooks.h"
#include "framework/NBLaunchApp.h"

namespace Qiro {

// The game's launch class: switches multi-touch off, builds the UI table, initialises the
// game-level managers and the execution tags, loads the seven configuration tables,
// starts the background music and attaches the game root to "NBDirectorGo". The steps
// of later parts go through LaunchHooks.
class Launch : public Nimbo::NBLaunchApp {
public:
    static constexpr const char* kAssemblyName = "framework";
    static constexpr const char* kClassName = "Qiro.Launch";
    static constexpr const char* kItemAtlas = "SpriteAtlas/ItemAtlas";
    static constexpr const char* kChannelPlatformTable = "Configs/ChannelPlatformCfg";

    // The key that deciphers the SDK configuration assets: the engine configuration's
    // launch key (its default when there is no configuration). Never logged or shown.
    static const std::string& Key();

    static LaunchHooks& Hooks();
    // Makes the class known to NBLaunchRegistry under kAssemblyName and kClassName.
    static void Register();

    void StartUp() override;

private:
    void _initUI();
    void _initLumo();
    void _initRes();
    void _initCfg();
    void _initChannel();
    void AddCustomCom();
};

}  // namespace Qiro
