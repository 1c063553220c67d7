/*
 * Binds names to the members of BagItemVo, so that code working with the list can reach them by
 * name. Fields builds the list on its first call and returns the same one from then on.
 */
#include "framework/BagItemVo.h"

namespace Qiro {

const VoFields<BagItemVo>& BagItemVo::Fields() {
    // A member left out of this chain is not in the list, so a new member needs its own entry. The
    // compiler checks the member pointer but not the text beside it. Triggers is bound as an
    // optional, which keeps an absent list distinct from an empty one.
    static const VoFields<BagItemVo> fields = VoFields<BagItemVo>("BagItemVo")
                                                  .Field("ID", &BagItemVo::ID)
                                                  .Field("IconUrl", &BagItemVo::IconUrl)
                                                  .Field("IsUse", &BagItemVo::IsUse)
                                                  .Field("UseTarget", &BagItemVo::UseTarget)
                                                  .Field("ShowUrl", &BagItemVo::ShowUrl)
                                                  .Field("DialogID", &BagItemVo::DialogID)
                                                  .Field("IsShowHCIcon", &BagItemVo::IsShowHCIcon)
                                                  .Field("IsCanCombine", &BagItemVo::IsCanCombine)
                                                  .Field("CombineItemID", &BagItemVo::CombineItemID)
                                                  .Field("IsCanDecompose", &BagItemVo::IsCanDecompose)
                                                  .Field("DecomposeItemID", &BagItemVo::DecomposeItemID)
                                                  .Field("IsPile", &BagItemVo::IsPile)
                                                  .Field("NumPile", &BagItemVo::NumPile)
                                                  .Field("Sound", &BagItemVo::Sound)
                                                  .Field("CustomPrefab", &BagItemVo::CustomPrefab)
                                                  .Field("Triggers", &BagItemVo::Triggers)
                                                  .Field("LangTxt", &BagItemVo::LangTxt);
    return fields;
}

}  // namespace Qiro
