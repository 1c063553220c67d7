/*
 * Describes the engine configuration asset to the type registry, pairing each registered name with
 * the member it stands for and the screen adaptation values with their names.
 */
#include "framework/NBEngineConfig.h"

#include "engine/serial/TypeRegistry.h"

namespace Nimbo {

// The strings stand apart from the member pointers, so a member renamed in C++ keeps its
// registered name.
void NBEngineConfig::Register() {
    engine::TypeRegistry::Get()
        .Asset<NBEngineConfig>("NBEngineConfig")
        .Field("m_ReferenceResolution", &NBEngineConfig::m_ReferenceResolution)
        .EnumField("m_ScreenAdaptationEnum", &NBEngineConfig::m_ScreenAdaptationEnum,
                   {{"FixHeight", Nimbo::ScreenAdaptationEnum::FixHeight}, {"FixWidth", Nimbo::ScreenAdaptationEnum::FixWidth}})
        .Field("m_EngineEventSystem", &NBEngineConfig::m_EngineEventSystem)
        .Field("m_CameraFar", &NBEngineConfig::m_CameraFar)
        .Field("m_AssemblyName", &NBEngineConfig::m_AssemblyName)
        .Field("m_LaunchClassName", &NBEngineConfig::m_LaunchClassName)
        .Field("m_LaunchKey", &NBEngineConfig::m_LaunchKey);
}

}  // namespace Nimbo
