/*
 * Deactivates its own object when Start runs, not before.
 */
#include "minigames/HideObjectScript.h"

#include "engine/core/GameObject.h"

namespace Qiro {

void HideObjectScript::Start() { GetGameObject().SetActive(false); }

}  // namespace Qiro
