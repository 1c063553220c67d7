/*
 * Passes one engine through twelve install functions, one for each subsystem, and keeps no state
 * of its own. A new subsystem needs its header here and its call placed after those it builds on.
 */
#include "EscapeSystem.h"

#include "actions/ActionsInstall.h"
#include "audio/AudioInstall.h"
#include "dialog/DialogInstall.h"
#include "framework/FrameworkInstall.h"
#include "game/GameInstall.h"
#include "hints/HintsInstall.h"
#include "input/InputInstall.h"
#include "items/ItemsInstall.h"
#include "minigames/MinigamesInstall.h"
#include "panels/PanelsInstall.h"
#include "sdk/SdkInstall.h"
#include "ui/UIInstall.h"

namespace escape_system {

void InstallEscapeSystem(engine::Engine& engine) {
    // Must stay ahead of InstallAudio, which adds its steps to the director and the launch.
    Nimbo::InstallFramework(engine);
    Nimbo::InstallAudio(engine);
    Nimbo::InstallInput(engine);
    Nimbo::InstallUI(engine);
    NBPluginSDK::InstallSdk(engine);
    Lumo::InstallActions(engine);
    Qiro::InstallGame(engine);
    Qiro::InstallItems(engine);
    Qiro::InstallDialog(engine);
    Qiro::InstallHints(engine);
    Qiro::InstallPanels(engine);
    Qiro::InstallMinigames(engine);
}

}  // namespace escape_system
