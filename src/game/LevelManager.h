#pragma once
#include <optional>

#include "framework/LevelVo.h"
#include "framework/NBSingleton.h"

namespace Qiro {

// The current level: a copy of its row of the level table, replaced at every scene change.
// It loads nothing itself.
class LevelManager : public Nimbo::NBSingleton<LevelManager> {
public:
    ~LevelManager();

    // Once at launch: listens to "LevelWin" (nothing to do there yet).
    void Init();
    // Makes level `id` current; false, with the current level kept, when the level table
    // has no such row.
    bool LoadScene(int id);
    // nullptr before the first level.
    const LevelVo* CurLevelVo() const { return m_CurLevelVo ? &*m_CurLevelVo : nullptr; }

private:
    void onLevelWin() {}

    std::optional<LevelVo> m_CurLevelVo;
};

}  // namespace Qiro
