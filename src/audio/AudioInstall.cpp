/*
 * Connects the audio code to the framework. Audio types and actions are registered once per
 * process, and hooks let the director and the launch code create, update and use the audio manager
 * without calling it directly.
 */
#include "audio/AudioInstall.h"

#include "audio/LMAudioActions.h"
#include "audio/LMAudioCtrl.h"
#include "audio/NBAudioManager.h"
#include "audio/NBAudioSource.h"
#include "audio/QAudioActions.h"
#include "framework/Launch.h"
#include "framework/NBDirector.h"

namespace Nimbo {

void RegisterAudioTypes() {
    static bool registered = false;
    if (registered) return;
    // The flag lasts for the process, so installing on a second engine sets the hooks again but
    // registers nothing twice.
    registered = true;
    NBAudioSource::Register();
    Lumo::LMAudioCtrl::Register();
    Lumo::RegisterLMAudioActions();
    Qiro::RegisterQAudioActions();
}

void InstallAudio(engine::Engine&) {
    RegisterAudioTypes();
    NBDirectorHooks& director = NBDirector::Hooks();
    director.createAudioManager = [](NBDirector&, engine::GameObject& directorGo) { NBAudioManager::Create(directorGo); };
    director.updateAudio = [](NBDirector&) {
        if (NBAudioManager* audio = NBAudioManager::SP()) audio->Update();
    };
    Qiro::Launch::Hooks().playBackgroundMusic = [](const std::string& music, bool loop) {
        // Without an audio manager the request is dropped, not kept for later.
        if (NBAudioManager* audio = NBAudioManager::SP()) audio->PlayMusic(music, loop);
    };
}

}  // namespace Nimbo
