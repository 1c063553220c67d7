/*
 * Passes the tween module's type registration on to its state actions.
 */
#include "engine/tween/TweenTypes.h"

#include "engine/tween/TweenActions.h"

namespace engine {

void RegisterTweenTypes() { RegisterTweenActions(); }

}  // namespace engine
