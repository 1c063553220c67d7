#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/NBEventArgs.h"
#include "framework/SingletonComponent.h"

namespace engine {
class LocalizedText;
class RectTransform;
}  // namespace engine

namespace Qiro {

class QGameSaveDataManager;
class XGuideImage;

// The step guide of the first room: a dark mask (imgMask) with a hole over one target at a
// time (targetRect, in step order) and a pointer (trans) at it. Each "E_PushGuide" moves
// it one step on (the progress record's GuideStep, written at once); past the last
// target the guide is over for good (IsGuide), and this object goes. It never moves
// itself: the room's scripts push it.
//
// A restart during the guide shows the step reached at once, and 0.5 s later puts this
// object's machine into "S_OpenLeftGZ" (steps 1 and 2) or "S_OpenRightGZ" (4 to 7), the
// states in which the room's scripts bring back what the earlier steps had opened.
//
// The mask and the pointer start hidden in the scene and are shown with the first step
// shown, so that a guide already over shows nothing; a step whose target is missing (bad
// content) shows neither, rather than a mask that no tap passes. A step may carry a line
// for the player: tipIds[step] is shown on tipTxt (a text id of tipTxt's table); both
// optional.
class QGuideCtrl : public SingletonComponent<QGuideCtrl> {
public:
    static constexpr float kRestoreDelay = 0.5f;
    static constexpr const char* kOpenLeft = "S_OpenLeftGZ";
    static constexpr const char* kOpenRight = "S_OpenRightGZ";

    engine::Ref<engine::RectTransform> trans;
    engine::Ref<XGuideImage> imgMask;
    std::vector<engine::Ref<engine::RectTransform>> targetRect;
    engine::Ref<engine::LocalizedText> tipTxt;
    std::vector<std::string> tipIds;

    void Awake() override;
    void OnDestroy() override;

    void UpdateGuide();
    // "E_PushGuide".
    void PushGuideFunc(const std::string& tag, const Nimbo::NBEventArgs& args);

    // The state the delayed restore switches to after a restart at `step`; nullptr for none.
    static const char* RestoreState(int step);

private:
    engine::Routine RestoreAfterDelay(int step);
    static QGameSaveDataManager* SaveData();
};

}  // namespace Qiro
