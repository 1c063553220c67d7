/*
 * Finds a layer's state by its exact name and gathers the distinct clips that the states of all
 * layers play.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

namespace engine {

int AnimatorLayerDef::FindState(std::string_view state) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == state) return static_cast<int>(i);
    }
    return -1;
}

// The reference points into m_Layers, and the next AddLayer may reallocate that vector, so finish
// one layer before adding another.
AnimatorLayerDef& AnimatorController::AddLayer(std::string name) {
    m_Layers.push_back({std::move(name), {}, 0});
    return m_Layers.back();
}

std::vector<AnimationClip*> AnimatorController::GetClips() const {
    std::vector<AnimationClip*> clips;
    for (const AnimatorLayerDef& layer : m_Layers) {
        for (const AnimatorStateDef& state : layer.states) {
            AnimationClip* clip = state.clip.Get();
            if (clip && std::find(clips.begin(), clips.end(), clip) == clips.end()) clips.push_back(clip);
        }
    }
    return clips;
}

}  // namespace engine
