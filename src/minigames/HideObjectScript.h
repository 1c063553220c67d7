#pragma once
#include "engine/core/Component.h"

namespace Qiro {

// Hides its object when it starts: for objects that must exist in the scene (to be found
// or referenced) but show only when the room's machine shows them.
class HideObjectScript : public engine::Component {
public:
    void Start() override;
};

}  // namespace Qiro
