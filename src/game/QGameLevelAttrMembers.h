/*
 * Turns single fields of the progress record into state machine actions. The field is a template
 * argument, a pointer to member, so each action class is fixed to its field at compile time and
 * holds no reference to the record. A set action and its test meet only through that shared field:
 * the base class hands both the same record when their states are entered. Aliases with equal
 * template arguments would be one and the same type, so a new pair needs its own field, or its own
 * cap for a further test.
 */
#pragma once
#include "game/QGameLevelAttr.h"

namespace Qiro {

// The level attribute actions, one per member, named after the level whose scripts use
// them. Most are one of four shapes over one field of GameLevelAttrData.

// Sets a flag.
template <bool GameLevelAttrData::*Flag>
class QLevelFlagSet final : public QGameLevelAttr {
protected:
    // Entering the state again leaves the flag true, but the base posts a save each time.
    void SetFunc(GameLevelAttrData& data) override { data.*Flag = true; }
};

// Tests a flag.
template <bool GameLevelAttrData::*Flag>
class QLevelFlagGet final : public QGameLevelAttr_Get {
protected:
    // Only reads, so unlike a counter test it changes nothing and posts no save, and can be
    // repeated freely.
    bool JudgeFunc(GameLevelAttrData& data) override { return data.*Flag; }
};

// Counts one up.
template <int GameLevelAttrData::*Counter>
class QLevelCounterSet final : public QGameLevelAttr {
protected:
    // No cap is applied here, so the counter can run past it until a test is entered. With cap 3,
    // four entries give 4, which the next test sets back to 3.
    void SetFunc(GameLevelAttrData& data) override { ++(data.*Counter); }
};

// Tests whether a counter reached its cap (and clamps it there).
template <int GameLevelAttrData::*Counter, int Cap>
class QLevelCounterGet final : public QGameLevelAttr_Get {
protected:
    // This test may write to the record, which is why JudgeFunc takes it as non-const. With cap 3,
    // a count of 2 fails and stays 2, while 3 or 4 passes and ends as 3.
    bool JudgeFunc(GameLevelAttrData& data) override { return ReachedCap(data.*Counter, Cap); }
};

using QLevel0_UseDao = QLevelFlagSet<&GameLevelAttrData::level0UseDao>;
using QLevel0_UseChuiJian = QLevelFlagSet<&GameLevelAttrData::level0UseChuiJian>;
using QLevel0_UseChaBei = QLevelFlagSet<&GameLevelAttrData::level0UseChaBei>;
using QLevel0_GetDao = QLevelFlagGet<&GameLevelAttrData::level0UseDao>;
using QLevel0_GetChuiJian = QLevelFlagGet<&GameLevelAttrData::level0UseChuiJian>;
using QLevel0_GetChaBei = QLevelFlagGet<&GameLevelAttrData::level0UseChaBei>;
using QLevel4_SetShou = QLevelCounterSet<&GameLevelAttrData::shouCount4>;
using QLevel4_GetShou = QLevelCounterGet<&GameLevelAttrData::shouCount4, 3>;
using QLevel4_SetDjbl = QLevelCounterSet<&GameLevelAttrData::djblCount4>;
using QLevel4_GetDjbl = QLevelCounterGet<&GameLevelAttrData::djblCount4, 3>;
using QLevel4_SetNwdj = QLevelCounterSet<&GameLevelAttrData::nwdjCount4>;
using QLevel4_GetNwdj = QLevelCounterGet<&GameLevelAttrData::nwdjCount4, 3>;
using QLevel5_SetKqcwfj = QLevelFlagSet<&GameLevelAttrData::isKqcwfj>;
using QLevel5_GetKqzcwfj = QLevelFlagGet<&GameLevelAttrData::isKqcwfj>;
using QLevel6_SetDjq = QLevelCounterSet<&GameLevelAttrData::djqCount6>;
using QLevel6_GetDjq1 = QLevelCounterGet<&GameLevelAttrData::djqCount6, 2>;
using QLevel6_GetDjq2 = QLevelCounterGet<&GameLevelAttrData::djqCount6, 4>;
using QLevel6_GetDjq3 = QLevelCounterGet<&GameLevelAttrData::djqCount6, 6>;
using QLevel7_SetNwdj = QLevelFlagSet<&GameLevelAttrData::isUseJs7>;
using QLevel7_GetNwdj = QLevelFlagGet<&GameLevelAttrData::isUseJs7>;
using QLevel7_SetSz = QLevelFlagSet<&GameLevelAttrData::isUseSz7>;
using QLevel7_GetSz = QLevelFlagGet<&GameLevelAttrData::isUseSz7>;
using QLevel7_SetPingsai = QLevelFlagSet<&GameLevelAttrData::isTakeDown7>;
using QLevel7_GetPingsai = QLevelFlagGet<&GameLevelAttrData::isTakeDown7>;
using QLevel7_SetKeke = QLevelCounterSet<&GameLevelAttrData::kekeCount7>;
using QLevel7_GetKeke = QLevelCounterGet<&GameLevelAttrData::kekeCount7, 3>;
using QLevel7_SetHhw = QLevelCounterSet<&GameLevelAttrData::hhwCount7>;
using QLevel7_GetHhw = QLevelCounterGet<&GameLevelAttrData::hhwCount7, 2>;
using QLevel8_SetBhwb = QLevelFlagSet<&GameLevelAttrData::isUseBhwb8>;
using QLevel8_GetBhwb = QLevelFlagGet<&GameLevelAttrData::isUseBhwb8>;
using QLevel8_SetHkj = QLevelFlagSet<&GameLevelAttrData::isFzhd8>;
using QLevel8_GetHkj = QLevelFlagGet<&GameLevelAttrData::isFzhd8>;
using QLevel8_SetJztj = QLevelCounterSet<&GameLevelAttrData::jztjCount8>;
using QLevel8_GetJztj = QLevelCounterGet<&GameLevelAttrData::jztjCount8, 4>;
using QLevel9_SetNyfj = QLevelFlagSet<&GameLevelAttrData::isNyfj>;
using QLevel9_GetZlm = QLevelFlagGet<&GameLevelAttrData::isNyfj>;
using QLevel100_SetKqzly = QLevelFlagSet<&GameLevelAttrData::isKqzly>;
using QLevel100_GetKqzly = QLevelFlagGet<&GameLevelAttrData::isKqzly>;
using QLevel100_SetKqzlz = QLevelFlagSet<&GameLevelAttrData::isKqzlz>;
using QLevel100_GetKqzlz = QLevelFlagGet<&GameLevelAttrData::isKqzlz>;

// Clears the three latch pins of the hall.
class QLevel0_Reset final : public QGameLevelAttr {
protected:
    // Lowers the flags that the three level 0 set actions raise, so their tests fail until the
    // flags are set again.
    void SetFunc(GameLevelAttrData& data) override;
};

// Sets the awning flag to its parameter.
class QLevel8_SetZkpf final : public QGameLevelAttr {
public:
    // Starts as false, so a state that gives no value of its own clears the flag.
    engine::FsmBool isTrue = false;

protected:
    // Can lower the flag as well as raise it, which QLevelFlagSet cannot. The value is read once
    // on entry; a later change of isTrue reaches the record only when the state is entered again.
    void SetFunc(GameLevelAttrData& data) override { data.isZkPf8 = isTrue.GetValue(); }
};

// Tests the awning flag, writing its value to the debug log.
class QLevel8_GetZkpf final : public QGameLevelAttr_Get {
protected:
    // Gives the same answer as QLevelFlagGet over isZkPf8 would; it is a separate class only
    // because of the log line.
    bool JudgeFunc(GameLevelAttrData& data) override;
};

// Registers every member by its name.
void RegisterLevelAttrActions();

}  // namespace Qiro
