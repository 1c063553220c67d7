#pragma once
// QGamePlayContext: the controller of a rule puzzle, on the object whose state machine
// scripts what winning and losing do.
//
// Content:
//   "playType"  "GameAnge" (dials), "GamePinTu" (pieces swapped, as the jigsaw does),
//               "GameOrderCount" (a sequence), "GameMms" (no rules: inputs are ignored)
//   "mtIndex"   the puzzle's row ID in Configs/MTAnswerCfg (InitIntArray, AnswerIntArray,
//               AnswerTypeCount for dials, IsCheckATime); also the key of its saved state
//               in the progress record's "puzzleDic"
//   "audioName" sound id played after every input ("" plays nothing)
// The cells are the QGamePlayCell components on this object and below it (active ones,
// at start). On success its own state machine is switched to "S_Win", on failure (only
// sequences fail) to "S_Lose"; the switch happens before the new state is stored and
// before the sound plays. A sequence is fed by content: the message "UpdateItemFunc"
// with the value, or a cell's "UpdateItem" with one. The message "JudgeFunc" judges dials
// and pieces whose IsCheckATime is false.
// Without a row for mtIndex (or with "GameMms") inputs and judge requests do nothing:
// nothing is stored and no sound plays.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/NBEventArgs.h"
#include "minigames/GamePlayTypes.h"
#include "minigames/IGamePlay.h"

namespace Lumo {
class LMAudioCtrl;
}

namespace Qiro {

class MTAnswervo;
class QGamePlayCell;

class QGamePlayContext : public engine::Component {
public:
    static constexpr const char* kWinState = "S_Win";
    static constexpr const char* kLoseState = "S_Lose";

    PlayType playType = PlayType::GameAnge;
    int mtIndex = 0;
    std::string audioName;

    const MTAnswervo* mMtVo = nullptr;
    std::unique_ptr<IGamePlay> mGamePlay;
    std::vector<engine::Ref<QGamePlayCell>> mCellArray;

    void Start() override;
    void OnDestroy() override;

    // Finds the record and creates the rule object of playType.
    void InitPlayType();
    // Restores the saved state (or the start) and gives every cell its starting value.
    void InitGamePlayCell();
    virtual void InitFunc() {}

    // One input: the rule object takes it (and may report at once), the state it returns
    // is stored under mtIndex, the sound plays.
    virtual void UpdateItem(const Nimbo::NBEventArgs& args);
    // A cell input for cell 0 with the value, for content that feeds values directly.
    void UpdateItemFunc(int value);
    virtual void JudgeFunc();
    int GetValueByIndex(int index) const;
    virtual void WinFunc();
    virtual void LoseFunc();
    void PlaySound();

private:
    engine::Ref<Lumo::LMAudioCtrl> m_Audio;
};

}  // namespace Qiro
