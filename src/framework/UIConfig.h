#pragma once
#include <map>

#include "framework/NBUIVo.h"

namespace Qiro {

// The UI table: every panel's entry by UI id.
class UIConfig {
public:
    // Builds the table (again from scratch when called twice).
    static void Init();
    // The entry of `uiid`; nullptr, with a diagnostic, for an id that is not in the table.
    static const Nimbo::NBUIVo* GetNBUIVo(int uiid);
    static const std::map<int, Nimbo::NBUIVo>& GetUIMaps() { return m_UIMaps; }

private:
    static inline std::map<int, Nimbo::NBUIVo> m_UIMaps;
};

}  // namespace Qiro
