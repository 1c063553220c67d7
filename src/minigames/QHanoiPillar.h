#pragma once
#include <functional>
#include <vector>

namespace Qiro {

// One pillar of the tower of Hanoi as rules only: a stack of disc ids (an id is the
// disc's size rank, smaller is smaller) that refuses a disc on a smaller one. It tells its
// owner through callbacks after every change (to lay the discs out), after every disc put
// on it (to judge), and before a disc leaves it (the move's sound). The manager
// (QHanoiManager) plays it in the room; the solver plays it without one.
class QHanoiPillar {
public:
    // The ids from top to bottom, and this pillar.
    std::function<void(const std::vector<int>&, QHanoiPillar&)> UpdateItemCallBack;
    // The number of discs now on the pillar, and this pillar.
    std::function<void(int, QHanoiPillar&)> JudgeCallBack;
    std::function<void()> PopCallBack;

    // Replaces the stack by `ids` (top first), then reports the change.
    void InitFunc(const std::vector<int>& ids);
    // Puts `id` on top unless a smaller disc is there or the pillar holds it already; then
    // reports the change. Judging is the caller's, once the source has given the disc up.
    bool PushHanoiItem(int id);
    // Takes the top disc away (nothing when empty) and reports the change.
    void PopHanoiItem();
    // The top id, or -1 when empty.
    int GetHanoiItem() const { return mIDStack.empty() ? -1 : mIDStack.back(); }
    // The ids from top to bottom.
    std::vector<int> GetIDArray() const { return {mIDStack.rbegin(), mIDStack.rend()}; }
    int Count() const { return static_cast<int>(mIDStack.size()); }
    void UpdateItem();
    void JudgeFunc();

private:
    // Bottom first: back() is the top disc.
    std::vector<int> mIDStack;
};

}  // namespace Qiro
