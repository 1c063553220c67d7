#pragma once

namespace Lumo {

// The job tags of NBExecuteMgr.
struct LMExecuteTag {
    static constexpr int SaveUserData = 0;
    static constexpr int TagMaxNum = 1;  // the number of tags
};

}  // namespace Lumo
