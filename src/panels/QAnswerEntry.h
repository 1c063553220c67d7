#pragma once

namespace Qiro {

// The way to the walkthrough answer that the HUD's tip button and the settings panel's
// answer button share. Once the current step's answer is unlocked (IsLabelAnswer) it
// shows the answer panel (UI id 6) and nothing else. Otherwise it shows the video-tip
// panel (UI id 11), hands it, with "E_UpdateADCallBack", what a watched video pays for
// (the answer: show the answer panel, then store IsLabelAnswer) and deselects the bag's
// item ("E_UnSelectBagItem").
// The panels themselves, the video and whether one can be shown are the video-tip
// panel's business; this only asks.
class QAnswerEntry {
public:
    // What a rewarded video pays for, as "E_UpdateADCallBack" carries it: the answer.
    static constexpr int kAD2Answer = 0;

    static void Open();
};

}  // namespace Qiro
