/*
 * Makes the level attribute actions known to the type registry under text names, and holds the two
 * member functions that are not written inline. RegisterLevelAttrActions picks a helper by the
 * kind of action: set actions have no fields to fill, while tests expose the event they send.
 */
#include "game/QGameLevelAttrMembers.h"

#include "engine/fsm/FsmFieldTraits.h"
#include "engine/serial/TypeRegistry.h"
#include "framework/QDebug.h"

namespace Qiro {
namespace {

// The name is passed separately from the type, so renaming an alias does not change the registered
// text. The two must be kept in step by hand.
template <class Member>
void RegisterSet(const char* name) {
    engine::TypeRegistry::Get().Plain<Member>(name);
}

// Event belongs to the common base, so one member pointer serves every test class. A test
// registered through RegisterSet would compile but have no "Event" field.
template <class Member>
void RegisterGet(const char* name) {
    engine::TypeRegistry::Get().Plain<Member>(name).Field("Event", &QGameLevelAttr_Get::Event);
}

}  // namespace

// Changes only the data in memory; the base's OnEnter posts the save once this returns.
void QLevel0_Reset::SetFunc(GameLevelAttrData& data) {
    data.level0UseDao = false;
    data.level0UseChuiJian = false;
    data.level0UseChaBei = false;
}

bool QLevel8_GetZkpf::JudgeFunc(GameLevelAttrData& data) {
    // Logged for both values, and before the base decides whether to send Event, so the line
    // appears even when no event follows.
    QDebug::Log(data.isZkPf8 ? "QLevel8_GetZkpf: isZkPf8 is true" : "QLevel8_GetZkpf: isZkPf8 is false", &GetOwner());
    return data.isZkPf8;
}

void RegisterLevelAttrActions() {
    RegisterSet<QLevel0_UseDao>("QLevel0_UseDao");
    RegisterSet<QLevel0_UseChuiJian>("QLevel0_UseChuiJian");
    RegisterSet<QLevel0_UseChaBei>("QLevel0_UseChaBei");
    RegisterSet<QLevel0_Reset>("QLevel0_Reset");
    RegisterGet<QLevel0_GetDao>("QLevel0_GetDao");
    RegisterGet<QLevel0_GetChuiJian>("QLevel0_GetChuiJian");
    RegisterGet<QLevel0_GetChaBei>("QLevel0_GetChaBei");
    RegisterSet<QLevel4_SetShou>("QLevel4_SetShou");
    RegisterGet<QLevel4_GetShou>("QLevel4_GetShou");
    RegisterSet<QLevel4_SetDjbl>("QLevel4_SetDjbl");
    RegisterGet<QLevel4_GetDjbl>("QLevel4_GetDjbl");
    RegisterSet<QLevel4_SetNwdj>("QLevel4_SetNwdj");
    RegisterGet<QLevel4_GetNwdj>("QLevel4_GetNwdj");
    RegisterSet<QLevel5_SetKqcwfj>("QLevel5_SetKqcwfj");
    // The set and get names are spelled differently, but both work on isKqcwfj.
    RegisterGet<QLevel5_GetKqzcwfj>("QLevel5_GetKqzcwfj");
    RegisterSet<QLevel6_SetDjq>("QLevel6_SetDjq");
    // These three tests share the counter djqCount6 and differ only in their caps of 2, 4 and 6.
    RegisterGet<QLevel6_GetDjq1>("QLevel6_GetDjq1");
    RegisterGet<QLevel6_GetDjq2>("QLevel6_GetDjq2");
    RegisterGet<QLevel6_GetDjq3>("QLevel6_GetDjq3");
    // A flag here, isUseJs7, whereas the level 4 pair with the same ending counts in nwdjCount4.
    RegisterSet<QLevel7_SetNwdj>("QLevel7_SetNwdj");
    RegisterGet<QLevel7_GetNwdj>("QLevel7_GetNwdj");
    RegisterSet<QLevel7_SetSz>("QLevel7_SetSz");
    RegisterGet<QLevel7_GetSz>("QLevel7_GetSz");
    RegisterSet<QLevel7_SetPingsai>("QLevel7_SetPingsai");
    RegisterGet<QLevel7_GetPingsai>("QLevel7_GetPingsai");
    RegisterSet<QLevel7_SetKeke>("QLevel7_SetKeke");
    RegisterGet<QLevel7_GetKeke>("QLevel7_GetKeke");
    RegisterSet<QLevel7_SetHhw>("QLevel7_SetHhw");
    RegisterGet<QLevel7_GetHhw>("QLevel7_GetHhw");
    RegisterSet<QLevel8_SetBhwb>("QLevel8_SetBhwb");
    RegisterGet<QLevel8_GetBhwb>("QLevel8_GetBhwb");
    // Registered by hand because it is the one set action with a field of its own, which
    // RegisterSet would leave out.
    engine::TypeRegistry::Get().Plain<QLevel8_SetZkpf>("QLevel8_SetZkpf").Field("isTrue", &QLevel8_SetZkpf::isTrue);
    RegisterGet<QLevel8_GetZkpf>("QLevel8_GetZkpf");
    RegisterSet<QLevel8_SetHkj>("QLevel8_SetHkj");
    RegisterGet<QLevel8_GetHkj>("QLevel8_GetHkj");
    RegisterSet<QLevel8_SetJztj>("QLevel8_SetJztj");
    RegisterGet<QLevel8_GetJztj>("QLevel8_GetJztj");
    RegisterSet<QLevel9_SetNyfj>("QLevel9_SetNyfj");
    // Tests isNyfj, the flag that QLevel9_SetNyfj sets, although the two names differ.
    RegisterGet<QLevel9_GetZlm>("QLevel9_GetZlm");
    RegisterSet<QLevel100_SetKqzly>("QLevel100_SetKqzly");
    RegisterGet<QLevel100_GetKqzly>("QLevel100_GetKqzly");
    RegisterSet<QLevel100_SetKqzlz>("QLevel100_SetKqzlz");
    RegisterGet<QLevel100_GetKqzlz>("QLevel100_GetKqzlz");
}

}  // namespace Qiro
