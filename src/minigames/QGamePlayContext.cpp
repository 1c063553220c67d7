/*
 * Runs one rule puzzle: it builds the rule object chosen by playType, feeds it the saved state and
 * hands every cell its starting value. Each input then goes through the rule object, whose
 * returned state is saved under mtIndex. A win or a loss comes back through callbacks and is
 * passed on as a "SetState" message.
 */
#include "minigames/QGamePlayContext.h"

#include "audio/LMAudioCtrl.h"
#include "engine/core/GameObject.h"
#include "framework/MTAnswervo.h"
#include "framework/NBEventManager.h"
#include "framework/QDebug.h"
#include "framework/Utils.h"
#include "minigames/GameAnge.h"
#include "minigames/GameOrderCount.h"
#include "minigames/GamePinTu.h"
#include "minigames/GamePlayInput.h"
#include "minigames/MinigamesSaveStore.h"
#include "minigames/QGamePlayCell.h"

namespace Qiro {
// The order matters: the cells take their starting values from the row that InitPlayType looks up,
// and the saved state can only be restored into a rule object that exists.
void QGamePlayContext::Start() {
    InitPlayType();
    InitGamePlayCell();
    InitFunc();
}

void QGamePlayContext::OnDestroy() {
    if (Nimbo::NBEventManager::HasInstance()) Nimbo::NBEventManager::SP().RemoveAllEvent(this);
}

void QGamePlayContext::InitPlayType() {
    mMtVo = MTAnswervoCfgMgr::SP().GetConfig(mtIndex);
    if (!mMtVo) {
        QDebug::Log(engine::Str("谜题不存在:", mtIndex), this);
        // With no row there is no rule object: inputs are ignored and GetValueByIndex returns -1.
        return;
    }
    // The rule object lives no longer than this component, so its callbacks may hold it.
    switch (playType) {
        case PlayType::GameOrderCount:
            mGamePlay = std::make_unique<GameOrderCount>(*mMtVo);
            mGamePlay->winCallBack = [this] { WinFunc(); };
            mGamePlay->loseCallBack = [this] { LoseFunc(); };
            QDebug::Log(engine::Str("GameOrderCount  ", GetGameObject().GetName()));
            break;
        case PlayType::GamePinTu:
            mGamePlay = std::make_unique<GamePinTu>(*mMtVo);
            mGamePlay->winCallBack = [this] { WinFunc(); };
            break;
        case PlayType::GameAnge:
            mGamePlay = std::make_unique<GameAnge>(*mMtVo);
            mGamePlay->winCallBack = [this] { WinFunc(); };
            break;
        // This type gets no rule object either, so its inputs change and save nothing.
        case PlayType::GameMms:
            break;
    }
}

void QGamePlayContext::InitGamePlayCell() {
    QGameSaveDataManager* store = MinigamesSaveStore();
    const std::vector<int>* saved = store ? store->GetPuzzleData(mtIndex) : nullptr;
    if (mGamePlay) mGamePlay->InitFunc(saved);

    std::vector<QGamePlayCell*> cells;
    GetGameObject().GetComponentsInChildren(cells);
    mCellArray.clear();
    for (QGamePlayCell* cell : cells) mCellArray.emplace_back(cell);

    const std::vector<int> none;
    const std::vector<int>& init = mMtVo ? mMtVo->InitIntArray : none;
    for (QGamePlayCell* cell : cells) {
        const auto index = static_cast<std::size_t>(cell->index);
        // A cell beyond both arrays (reported when the scene loads) starts at 0.
        int value = 0;
        // The choice is made for each cell: with 2 saved values and 3 in InitIntArray, cell 2
        // starts from InitIntArray. The sign is tested as well, since a negative index turns into
        // a huge size_t.
        if (cell->index >= 0 && saved && index < saved->size()) {
            value = (*saved)[index];
        } else if (cell->index >= 0 && index < init.size()) {
            value = init[index];
        }
        cell->InitFunc(*this, value);
    }
}

void QGamePlayContext::UpdateItem(const Nimbo::NBEventArgs& args) {
    if (!mGamePlay) return;
    std::vector<int> state = mGamePlay->UpdateItem(args);
    // The state is saved after every input, so an unfinished puzzle resumes where it was left.
    if (QGameSaveDataManager* store = MinigamesSaveStore()) store->SetPuzzleData(mtIndex, std::move(state));
    PlaySound();
}

// For inputs that belong to no particular cell: index 0 and isUp false are only fillers around the
// value.
void QGamePlayContext::UpdateItemFunc(int value) { UpdateItem(CellInput{0, false, value}.ToArgs()); }

void QGamePlayContext::JudgeFunc() {
    if (mGamePlay) mGamePlay->JudgeFunc();
}

int QGamePlayContext::GetValueByIndex(int index) const { return mGamePlay ? mGamePlay->GetValueByIndex(index) : -1; }

void QGamePlayContext::WinFunc() { SendMessage("SetState", std::string(kWinState), false); }

void QGamePlayContext::LoseFunc() { SendMessage("SetState", std::string(kLoseState), false); }

void QGamePlayContext::PlaySound() {
    if (audioName.empty()) return;
    // The audio component is looked up or added at the first sound and then kept, so a puzzle
    // without audioName never gets one from here.
    if (!m_Audio) m_Audio = engine::Ref<Lumo::LMAudioCtrl>(&Utils::AddMissComponment<Lumo::LMAudioCtrl>(GetGameObject()));
    m_Audio->PlaySFX(audioName);
}

}  // namespace Qiro
