#pragma once

namespace engine {

// Per-runtime state of an engine module above the core (the event system, the tween
// runner, the renderer...). The Engine owns its modules; a module registers its frame
// steps with the runtime when it is made and is freed before the runtime.
class EngineModule {
public:
    virtual ~EngineModule() = default;
};

}  // namespace engine
