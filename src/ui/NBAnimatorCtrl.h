#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace Nimbo {

void RegisterUITypes();

// Wraps its object's animator: plays a state by name (remembering it as the clip last
// played), stops, pauses and resumes it by disabling and enabling the animator, freezes an
// object on a clip's first or last frame, and reports completion and named events that
// the clips' animation events send ("onNBAnimateComplete", "onNBEvent"): a looping state's
// completion goes to onLoopComplete, any other disables the animator and goes to
// onComplete. Without an animator on its object it does nothing. A request made before
// the component has started is not undone by its start.
class NBAnimatorCtrl : public engine::Component {
public:
    std::function<void(const std::string& clipName)> onComplete;
    std::function<void(const std::string& clipName)> onLoopComplete;
    std::function<void(const std::string& clipName, const std::string& eventName)> onEvent;

    void Play(std::string_view name) { Play(name, 0, 0); }
    void Play(std::string_view name, int layer, float normalizedTime);
    void Stop();
    void Pasue();
    void Resume();
    // Shows the first (StopBegain) or last (StopEnd) frame of `name` and stops there.
    void StopBegain(std::string_view name);
    void StopEnd(std::string_view name);

    void onNBAnimateComplete();
    void onNBEvent(std::string_view eventName);

    const std::string& ClipName() const { return m_clipName; }

    void Start() override;

private:
    friend void RegisterUITypes();
    engine::Animator* GetAnimator();
    void Freeze(std::string_view name, float normalizedTime);

    bool m_IsAutoPlay = false;
    engine::Ref<engine::Animator> m_animator;
    std::string m_clipName;
    bool m_Commanded = false;  // played, stopped or resumed by code
};

}  // namespace Nimbo
