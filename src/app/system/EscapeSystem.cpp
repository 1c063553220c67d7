#include "EscapeSystem.h"

#include "framework/FrameworkInstall.h"

namespace escape_system {

void InstallEscapeSystem(engine::Engine& engine) {
    Nimbo::InstallFramework(engine);
}

}  // namespace escape_system
