#pragma once
// QHanoiManager: the tower of Hanoi, on the puzzle's root object (one per scene).
//
// Content:
//   "itemArray"       the disc templates, smallest first: element i is disc i; each
//                     template's name is also its sprite's name in the item atlas (the
//                     picture dragged under the finger); give them no collider, as the
//                     pillar takes the drag and the drop
//   "pillarRootPos"   the three pillar objects, in order; the third is the goal. Give each
//                     a collider to take drags and drops; they hold no children but discs
//   "initColumnIndex" the pillar (0, 1, 2) that holds every disc in a new game
//   "itemOffset"      the height between two stacked discs, in the pillar's local units
//   "audioName"       sound id played on every move ("" plays nothing)
// The player drags a pillar's top disc onto another pillar; a disc on a smaller one is
// refused and stays where it was. When the third pillar holds every disc its own state
// machine is switched to "S_Win" (no receiver needed). The position is saved after every
// move (the progress record's Hanoi list, one for the whole game) and restored when the
// room loads; a saved position that does not fit these discs and pillars (another count
// of pillars or discs, a disc missing or twice, a disc on a smaller one) is set aside with
// a warning and the game starts from the new-game position, the save being replaced at
// the next move. No table rows are needed.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/serial/Template.h"
#include "framework/SingletonComponent.h"
#include "minigames/QHanoiPillarData.h"

namespace Lumo {
class LMAudioCtrl;
}

namespace Qiro {

class QHanoiManager : public SingletonComponent<QHanoiManager> {
public:
    static constexpr const char* kWinState = "S_Win";
    static constexpr int kGoalColumn = 2;

    float itemOffset = 0;
    int initColumnIndex = 0;
    std::vector<engine::Ref<engine::Template>> itemArray;
    std::vector<engine::Ref<engine::Transform>> pillarRootPos;
    std::string audioName;

    std::vector<engine::Ref<engine::GameObject>> mGoArray;
    const int mColumnCount = 3;
    std::vector<std::shared_ptr<QHanoiPillarData>> mHanoiList;
    std::vector<std::vector<int>> mIDList;

    void Start() override;

    // Why `position` (pillar lists, top first) cannot be a position of `discCount` discs
    // on three pillars; empty when it can.
    static std::string PositionProblem(const std::vector<std::vector<int>>& position, int discCount);
    // The new-game position: every disc on initColumnIndex (pillar 0 when that is not a
    // pillar), smallest on top.
    std::vector<std::vector<int>> StartPosition() const;

    void UpdateItem(const std::vector<int>& ids, QHanoiPillar& pillar);
    void OrderChild(engine::Transform& pillar) const;
    engine::GameObject* GetObjByIndex(int id) const;
    void JudgeFunc(int count, QHanoiPillar& pillar);
    void PlaySound();
    void ResetFunc();
    void InitFunc();

private:
    void Lay(const std::vector<std::vector<int>>& position);
    int IndexOf(const QHanoiPillar& pillar) const;

    engine::Ref<Lumo::LMAudioCtrl> m_Audio;
};

}  // namespace Qiro
