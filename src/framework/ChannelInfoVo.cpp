/*
 * Ties the field names of a channel link record to its members.
 */
#include "framework/ChannelInfoVo.h"

namespace Qiro {

const VoFields<ChannelInfoVo>& ChannelInfoVo::Fields() {
    // Built on the first call and shared afterwards, so the returned reference stays good for
    // later callers.
    static const VoFields<ChannelInfoVo> fields = VoFields<ChannelInfoVo>("ChannelInfoVo")
                                                      .Field("ID", &ChannelInfoVo::ID)
                                                      .Field("Type", &ChannelInfoVo::Type)
                                                      .Field("Info", &ChannelInfoVo::Info)
                                                      .Field("Others", &ChannelInfoVo::Others);
    return fields;
}

}  // namespace Qiro
