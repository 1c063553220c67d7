/*
 * Binds names to the members of BagItemCombineVo in a list built once, on the first call of
 * Fields.
 */
#include "framework/BagItemCombineVo.h"

namespace Qiro {

const VoFields<BagItemCombineVo>& BagItemCombineVo::Fields() {
    // Items and ItemNums are bound separately, so nothing here checks that their lengths match.
    static const VoFields<BagItemCombineVo> fields = VoFields<BagItemCombineVo>("BagItemCombineVo")
                                                         .Field("ID", &BagItemCombineVo::ID)
                                                         .Field("ItemID", &BagItemCombineVo::ItemID)
                                                         .Field("Items", &BagItemCombineVo::Items)
                                                         .Field("ItemNums", &BagItemCombineVo::ItemNums);
    return fields;
}

}  // namespace Qiro
