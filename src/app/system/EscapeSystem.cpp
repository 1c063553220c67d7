#include "EscapeSystem.h"

#include "actions/ActionsInstall.h"
#include "framework/FrameworkInstall.h"

namespace escape_system {

void InstallEscapeSystem(engine::Engine& engine) {
    Nimbo::InstallFramework(engine);
    Lumo::InstallActions(engine);
}

}  // namespace escape_system
