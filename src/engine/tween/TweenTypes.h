#pragma once

namespace engine {

// Registers the content types of the tween module (its state actions).
void RegisterTweenTypes();

}  // namespace engine
