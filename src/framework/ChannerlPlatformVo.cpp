/*
 * Ties the field names of a channel platform record to its members.
 */
#include "framework/ChannerlPlatformVo.h"

namespace Qiro {

const VoFields<ChannerlPlatformVo>& ChannerlPlatformVo::Fields() {
    // The local static is initialised once, even with concurrent first calls, and later calls
    // return the same object.
    static const VoFields<ChannerlPlatformVo> fields = VoFields<ChannerlPlatformVo>("ChannerlPlatformVo")
                                                           .Field("Name", &ChannerlPlatformVo::Name)
                                                           .Field("ClassName", &ChannerlPlatformVo::ClassName)
                                                           .Field("ChannelCfgPath", &ChannerlPlatformVo::ChannelCfgPath);
    return fields;
}

}  // namespace Qiro
