#include "framework/FrameworkInstall.h"

#include "engine/Engine.h"
#include "framework/LMConfig.h"
#include "framework/Launch.h"
#include "framework/NBDirector.h"
#include "framework/NBEngineConfig.h"
#include "framework/NBSaveData.h"
#include "framework/SharedInstances.h"

namespace Nimbo {
namespace {
// Identifies this module's subscriptions to the runtime's signals.
const char kInstallOwner = 0;
}  // namespace

void RegisterFrameworkTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    NBEngineConfig::Register();
    Lumo::LMConfig::Register();
    Qiro::Launch::Register();
}

void InstallFramework(engine::Engine& engine) {
    RegisterFrameworkTypes();
    engine::Runtime& runtime = engine.GetRuntime();
    if (runtime.BeforeFirstSceneLoad().HasOwner(&kInstallOwner)) return;
    runtime.BeforeFirstSceneLoad().Connect(
        [] {
            // First of all: a game whose data folder cannot be had (another game holds it, it
            // cannot be written) stops before it shows anything.
            NBSaveData::SP().HoldDataFolder();
            NBDirector::Initialize();
        },
        &kInstallOwner);
    runtime.Shutdown().Connect(
        [] {
            SharedInstances::ResetAll();
            // The parts installed on this runtime set their hooks anew on the next one; a
            // hook left over would run for a runtime that never installed its part.
            NBDirector::Hooks() = {};
            Qiro::Launch::Hooks() = {};
        },
        &kInstallOwner);
}

}  // namespace Nimbo
