/*
 * Keeps the disc ids bottom first while lists are passed in and out top first, and reports through
 * callbacks that may be unset.
 */
#include "minigames/QHanoiPillar.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/QDebug.h"

namespace Qiro {

void QHanoiPillar::InitFunc(const std::vector<int>& ids) {
    mIDStack.assign(ids.rbegin(), ids.rend());
    UpdateItem();
}

bool QHanoiPillar::PushHanoiItem(int id) {
    // An equal id passes this test and is caught by the search below.
    if (!mIDStack.empty() && mIDStack.back() < id) {
        QDebug::Log(engine::Str("大的不能放在小的上面!", id, "   ", mIDStack.back()));
        return false;
    }
    if (std::find(mIDStack.begin(), mIDStack.end(), id) != mIDStack.end()) {
        QDebug::Log(engine::Str("柱子中已包含这个item，为何会添加 ", id));
        return false;
    }
    mIDStack.push_back(id);
    UpdateItem();
    return true;
}

void QHanoiPillar::PopHanoiItem() {
    // Called before the empty check, so it fires even when there is no disc to take.
    if (PopCallBack) PopCallBack();
    if (mIDStack.empty()) return;
    mIDStack.pop_back();
    UpdateItem();
}

void QHanoiPillar::UpdateItem() {
    if (UpdateItemCallBack) UpdateItemCallBack(GetIDArray(), *this);
}

void QHanoiPillar::JudgeFunc() {
    if (JudgeCallBack) JudgeCallBack(Count(), *this);
}

}  // namespace Qiro
