#pragma once

namespace engine {
class Engine;
}

namespace NBPluginSDK {

// Registers the content types of ads and channels (the channel link components and the
// channel platforms); safe to call more than once.
void RegisterSdkTypes();

// Installs the plug-in bridge and the channels on an engine before it boots: the launch's
// SDK and channel steps, and the release of their state when the runtime is torn down.
// Installing twice on one engine does nothing more.
void InstallSdk(engine::Engine& engine);

}  // namespace NBPluginSDK
