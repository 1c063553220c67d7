#include "EscapeSystem.h"

#include "audio/AudioInstall.h"
#include "framework/FrameworkInstall.h"

namespace escape_system {

void InstallEscapeSystem(engine::Engine& engine) {
    Nimbo::InstallFramework(engine);
    Nimbo::InstallAudio(engine);
}

}  // namespace escape_system
