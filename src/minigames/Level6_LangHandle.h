#pragma once
// Level6_LangHandle: a handle or brake to hold down (a collider on the object takes the
// press).
//
// Content: no fields. Its own machine needs the states "S_PlayAnim" (entered on the first
// frame of a hold: the handle strains) and "S_StopAnim" (the frame after the release); a
// missing one is reported. At the release it sends the message "UpdateItem" with the whole
// seconds held (2.7 s gives 2) to the components of its object: a QGamePlayCell there
// feeds that to its puzzle, typically a one-cell sequence (GameOrderCount) whose answer is
// the seconds wanted, so a shorter hold loses ("S_Lose") and a long enough one wins.
#include "minigames/QLangHandleTime1.h"

namespace Qiro {

class Level6_LangHandle : public QLangHandleTime1 {
public:
    static constexpr const char* kPlayState = "S_PlayAnim";
    static constexpr const char* kStopState = "S_StopAnim";

    bool mIsPlayAnim = false;

    void Update() override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};

}  // namespace Qiro
