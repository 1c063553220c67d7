#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"

namespace engine {

// One state of a layer: a clip played at a speed, once or looping.
struct AnimatorStateDef {
    std::string name;
    Ref<AnimationClip> clip;
    float speed = 1;
    bool loop = false;
};

struct AnimatorLayerDef {
    std::string name;
    std::vector<AnimatorStateDef> states;
    int defaultState = 0;  // index; -1 when the layer has no state

    int FindState(std::string_view state) const;
};

// The states an Animator can play, in layers; later layers win where they animate the
// same property. Content writes it as a JSON resource:
//     {"layers": [{"name": "Base Layer", "defaultState": "Closed",
//                  "states": [{"name": "Closed", "clip": "Animations/DoorClosed"},
//                             {"name": "Open", "clip": "Animations/DoorOpen", "speed": 1, "loop": false}]}]}
// (or {"states": [...], "defaultState": ...} for a single layer). It deliberately has no
// transitions between states: scripts and machines choose what plays.
class AnimatorController : public Asset {
public:
    static constexpr const char* kCategory = "animator";

    AnimatorLayerDef& AddLayer(std::string name);
    const std::vector<AnimatorLayerDef>& GetLayers() const { return m_Layers; }
    std::vector<AnimatorLayerDef>& GetLayers() { return m_Layers; }
    // Every clip its states play, each once, in the order of the layers and states.
    std::vector<AnimationClip*> GetClips() const;

private:
    std::vector<AnimatorLayerDef> m_Layers;
};

}  // namespace engine
