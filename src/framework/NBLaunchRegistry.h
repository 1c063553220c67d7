#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/NBLaunchApp.h"

namespace Nimbo {

// Launch classes by name, so that the engine configuration can name the one to start
// (its m_AssemblyName and m_LaunchClassName). Registrations last for the process, like
// the type registry's; registering a name again replaces its factory.
class NBLaunchRegistry {
public:
    using Factory = std::function<std::unique_ptr<NBLaunchApp>()>;

    static void Register(std::string assemblyName, std::string className, Factory factory);
    static void Unregister(std::string_view assemblyName, std::string_view className);
    // A new launch object of that class, or nullptr when none is registered under that
    // name; an empty assembly name matches any assembly.
    static std::unique_ptr<NBLaunchApp> Create(std::string_view assemblyName, std::string_view className);
};

}  // namespace Nimbo
