/*
 * Connects the rule stacks of the three pillars to the disc objects, the saved progress and the
 * win state. Start creates the discs and pillar data, then takes either a fitting saved position
 * or the new-game one, and Lay feeds it to the stacks. From then on the stacks drive everything
 * through callbacks: a change lays the discs out again, a pop plays the sound, and a judge request
 * tests for the win and saves. Position lists run from top to bottom, and a disc's id is its index
 * in both itemArray and mGoArray.
 */
#include "minigames/QHanoiManager.h"

#include <algorithm>

#include "audio/LMAudioCtrl.h"
#include "engine/core/Log.h"
#include "engine/serial/Instantiate.h"
#include "framework/QConst.h"
#include "framework/QDebug.h"
#include "framework/Utils.h"
#include "minigames/MinigamesSaveStore.h"
#include "minigames/QHanoiDrop.h"

namespace Qiro {
// Checks range, duplicates and order disc by disc, then looks for gaps. With three discs,
// {0,2},{1},{} passes, while {2,0},{1},{} fails because disc 2 lies above disc 0.
std::string QHanoiManager::PositionProblem(const std::vector<std::vector<int>>& position, int discCount) {
    if (position.size() != 3) return engine::Str("it has ", position.size(), " pillars, not 3");
    std::vector<int> seen(static_cast<std::size_t>(std::max(discCount, 0)), 0);
    for (std::size_t p = 0; p < position.size(); ++p) {
        const std::vector<int>& ids = position[p];
        for (std::size_t k = 0; k < ids.size(); ++k) {
            const int id = ids[k];
            // This must precede the next check, which uses the id as an index into seen.
            if (id < 0 || id >= discCount) return engine::Str("pillar ", p, " holds disc ", id, "; the discs are 0 to ", discCount - 1);
            if (seen[static_cast<std::size_t>(id)]++) return engine::Str("disc ", id, " is there twice");
            if (k > 0 && ids[k - 1] > id) return engine::Str("pillar ", p, " has disc ", ids[k - 1], " on the smaller disc ", id);
        }
    }
    // The position of the first zero in seen is the id of the missing disc.
    const auto missing = std::find(seen.begin(), seen.end(), 0);
    if (missing != seen.end()) return engine::Str("disc ", missing - seen.begin(), " is on no pillar");
    return {};
}

std::vector<std::vector<int>> QHanoiManager::StartPosition() const {
    std::vector<std::vector<int>> position(static_cast<std::size_t>(mColumnCount));
    const int column = initColumnIndex >= 0 && initColumnIndex < mColumnCount ? initColumnIndex : 0;
    // Ascending ids give a top-first list with the smallest disc on top: three discs become
    // {0,1,2}.
    for (int id = 0; id < static_cast<int>(itemArray.size()); ++id) position[static_cast<std::size_t>(column)].push_back(id);
    return position;
}

void QHanoiManager::Start() {
    if (pillarRootPos.size() < static_cast<std::size_t>(mColumnCount) ||
        std::any_of(pillarRootPos.begin(), pillarRootPos.end(), [](const auto& pillar) { return !pillar; })) {
        engine::Log::Error(engine::Str("QHanoiManager on '", GetGameObject().GetName(), "': pillarRootPos needs ", mColumnCount,
                                       " pillars; the tower is not set up"));
        return;
    }
    for (const engine::Ref<engine::Template>& item : itemArray) {
        engine::GameObject* copy = item ? engine::Instantiate(*item) : nullptr;
        // OnBeginDrag looks the drag sprite up by the disc's object name, so the copy takes the
        // name stored in its template.
        if (copy) copy->SetName(item->GetRoot().value("name", copy->GetName()));
        // An empty entry is kept for a missing template, so that later discs still sit at the
        // index equal to their id.
        mGoArray.emplace_back(copy);
    }
    for (int i = 0; i < mColumnCount; ++i) {
        auto data = std::make_shared<QHanoiPillarData>();
        data->go = engine::Ref<engine::GameObject>(&pillarRootPos[static_cast<std::size_t>(i)]->GetGameObject());
        mHanoiList.push_back(data);
        Utils::AddMissComponment<QHanoiDrop>(*data->go).InitFunc(data);
    }
    QGameSaveDataManager* store = MinigamesSaveStore();
    const auto* saved = store && store->GetHnt() ? &*store->GetHnt() : nullptr;
    const std::string problem = saved ? PositionProblem(*saved, static_cast<int>(itemArray.size())) : std::string();
    if (saved && problem.empty()) {
        mIDList = *saved;
        InitFunc();
        return;
    }
    if (saved) {
        engine::Log::Warning(engine::Str("QHanoiManager on '", GetGameObject().GetName(), "': the Hanoi position saved in ",
                                         QConst::O_GameSaveDataPath, " does not fit (", problem, "); starting over"));
    }
    ResetFunc();
}

void QHanoiManager::ResetFunc() {
    // With no discs nothing is laid out and mIDList stays as it is.
    if (itemArray.empty()) return;
    mIDList = StartPosition();
    InitFunc();
}

void QHanoiManager::InitFunc() {
    Lay(mIDList);
}

void QHanoiManager::Lay(const std::vector<std::vector<int>>& position) {
    for (std::size_t i = 0; i < mHanoiList.size() && i < position.size(); ++i) {
        QHanoiPillar& pillar = mHanoiList[i]->hanoi;
        // The callbacks are set before the stack is filled, because the pillar's InitFunc reports
        // its change at once and that report places the discs. It does not call PopCallBack, so
        // laying out a position is silent.
        pillar.UpdateItemCallBack = [this](const std::vector<int>& ids, QHanoiPillar& changed) { UpdateItem(ids, changed); };
        pillar.JudgeCallBack = [this](int count, QHanoiPillar& judged) { JudgeFunc(count, judged); };
        pillar.PopCallBack = [this] { PlaySound(); };
        pillar.InitFunc(position[i]);
    }
}

int QHanoiManager::IndexOf(const QHanoiPillar& pillar) const {
    for (std::size_t i = 0; i < mHanoiList.size(); ++i) {
        if (&mHanoiList[i]->hanoi == &pillar) return static_cast<int>(i);
    }
    return -1;
}

void QHanoiManager::UpdateItem(const std::vector<int>& ids, QHanoiPillar& pillar) {
    const int index = IndexOf(pillar);
    if (index < 0) return;
    engine::Transform* root = pillarRootPos[static_cast<std::size_t>(index)].Get();
    if (!root) return;
    // The ids come top first and are walked backwards, each disc becoming the last sibling in
    // turn. For {0,1,2} the children end up as 2, 1, 0, so the largest is child 0, at the bottom.
    for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
        if (engine::GameObject* disc = GetObjByIndex(*id)) {
            disc->GetTransform().SetParent(root, true);
            disc->GetTransform().SetAsLastSibling();
        }
    }
    OrderChild(*root);
}

void QHanoiManager::OrderChild(engine::Transform& pillar) const {
    for (int k = 0; k < pillar.GetChildCount(); ++k) {
        engine::Transform* child = pillar.GetChild(k);
        // Height follows from the sibling index alone: with an itemOffset of 0.5, the third child
        // sits at 1.0.
        child->SetLocalPosition({0, itemOffset * static_cast<float>(k), 0});
        child->SetLocalScale({1, 1, 1});
    }
}

engine::GameObject* QHanoiManager::GetObjByIndex(int id) const {
    engine::GameObject* disc = id >= 0 && static_cast<std::size_t>(id) < mGoArray.size() ? mGoArray[static_cast<std::size_t>(id)].Get() : nullptr;
    if (!disc) QDebug::Log(engine::Str(id, "对应的实例化物体不存在"), this);
    return disc;
}

void QHanoiManager::JudgeFunc(int count, QHanoiPillar& pillar) {
    // Only the pillar that asked to be judged is tested, so the win needs the last disc to be
    // dropped on the goal pillar.
    if (IndexOf(pillar) == kGoalColumn && count == static_cast<int>(itemArray.size())) SendMessage("SetState", std::string(kWinState), false);
    mIDList.clear();
    // The list is rebuilt from the stacks, which hold the current position; mIDList itself is not
    // updated during a move until here.
    for (const auto& data : mHanoiList) mIDList.push_back(data->hanoi.GetIDArray());
    if (QGameSaveDataManager* store = MinigamesSaveStore()) store->SetHnt(mIDList);
}

void QHanoiManager::PlaySound() {
    if (audioName.empty()) return;
    if (!m_Audio) m_Audio = engine::Ref<Lumo::LMAudioCtrl>(&Utils::AddMissComponment<Lumo::LMAudioCtrl>(GetGameObject()));
    m_Audio->PlaySFX(audioName);
}

}  // namespace Qiro
