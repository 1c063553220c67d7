#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/serial/Template.h"

namespace Nimbo {

// How the screen is fitted to the reference resolution.
enum class ScreenAdaptationEnum { FixHeight = 0, FixWidth = 1 };

// The engine configuration, a read-only data asset at the content root ("NBEngineConfig").
// Members a file omits keep the defaults of a new asset. It also holds the launch key
// that deciphers the SDK configuration assets; that key is never logged or shown.
class NBEngineConfig : public engine::DataAsset {
public:
    static constexpr const char* NBEngineConfigFileName = "NBEngineConfig";
    static constexpr const char* NBUICanavsSortingLayer = "NBUILayer";
    static constexpr const char* kDefaultLaunchKey = "HorvenDuskMantle0";

    // Design resolution of the UI and the camera (x = width, y = height), in UI units.
    engine::Vector2 ReferenceResolution() const { return m_ReferenceResolution; }
    Nimbo::ScreenAdaptationEnum ScreenAdaptationEnum() const { return m_ScreenAdaptationEnum; }
    // Whether activated scenes' main cameras get the 2D raycaster.
    bool EngineEventSystem() const { return m_EngineEventSystem; }
    float CameraFar() const { return m_CameraFar; }
    const std::string& AssemblyName() const { return m_AssemblyName; }
    const std::string& LaunchClassName() const { return m_LaunchClassName; }
    // Depth at which the main camera is placed.
    float CameraPosZ() const { return -10; }
    const std::string& LaunchKey() const { return m_LaunchKey; }

    void SetAssemblyName(std::string name) { m_AssemblyName = std::move(name); }
    void SetLaunchClassName(std::string name) { m_LaunchClassName = std::move(name); }

    static void Register();

private:
    engine::Vector2 m_ReferenceResolution{640, 1136};
    Nimbo::ScreenAdaptationEnum m_ScreenAdaptationEnum = Nimbo::ScreenAdaptationEnum::FixHeight;
    bool m_EngineEventSystem = true;
    float m_CameraFar = 1000;
    std::string m_AssemblyName;
    std::string m_LaunchClassName;
    std::string m_LaunchKey = kDefaultLaunchKey;
};

}  // namespace Nimbo
