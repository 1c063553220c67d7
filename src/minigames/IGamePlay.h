#pragma once
#include <functional>
#include <vector>

#include "framework/NBEventArgs.h"

namespace Qiro {

// The rules of one rule puzzle, apart from any scene: it holds the puzzle's state (an
// int array whatever the kind), takes inputs as argument lists (GamePlayInput), judges,
// and reports success and failure through its two callbacks. The controller
// (QGamePlayContext) owns it and does everything that touches the scene or the save.
//
// NOTE: a callback may run inside UpdateItem or JudgeFunc, before they return.
class IGamePlay {
public:
    using CallBack = std::function<void()>;

    IGamePlay() = default;
    IGamePlay(const IGamePlay&) = delete;
    IGamePlay& operator=(const IGamePlay&) = delete;
    virtual ~IGamePlay() = default;

    CallBack winCallBack;
    CallBack loseCallBack;

    virtual void JudgeFunc() {}
    // Back to the starting state.
    virtual void ClearFunc() = 0;
    // Restores a saved state.
    virtual void AssignmentFunc(const std::vector<int>& /*state*/) {}
    // One input; returns the state after it.
    virtual const std::vector<int>& UpdateItem(const Nimbo::NBEventArgs& args) = 0;
    virtual void RemoveItem(const Nimbo::NBEventArgs& /*args*/) {}
    virtual int GetCurrentCount() const { return 0; }
    // What a cell's display shows for the cell at `index`; -1 when the kind shows nothing.
    virtual int GetValueByIndex(int /*index*/) const { return -1; }
    virtual void WinFunc();
    virtual void LoseFunc();

    // Restores `state` when there is one, else starts over.
    void InitFunc(const std::vector<int>* state);
};

}  // namespace Qiro
