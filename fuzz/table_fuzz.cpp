// The configuration tables: the input is the text of every table in turn, read by its
// manager as a launch would, then all managers are released for the next input.
#include "FuzzSupport.h"
#include "engine/core/Asset.h"
#include "framework/AnswerVo.h"
#include "framework/BagItemCombineVo.h"
#include "framework/BagItemVo.h"
#include "framework/ChannelInfoVo.h"
#include "framework/ChannerlPlatformVo.h"
#include "framework/DialogVo.h"
#include "framework/LevelVo.h"
#include "framework/MTAnswervo.h"
#include "framework/SharedInstances.h"
#include "framework/TipVo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool silenced = (escape_fuzz::SilenceLog(), true);
    (void)silenced;
    const engine::TextAsset text{std::string(escape_fuzz::AsText(data, size))};
    Qiro::LevelVoCfgMgr::SP().Init(&text);
    Qiro::TipVoCfgMgr::SP().Init(&text);
    Qiro::AnswerVoCfgMgr::SP().Init(&text);
    Qiro::DialogVoCfgMgr::SP().Init(&text);
    Qiro::BagItemVoCfgMgr::SP().Init(&text);
    Qiro::BagItemCombineVoCfgMgr::SP().Init(&text);
    Qiro::MTAnswervoCfgMgr::SP().Init(&text);
    Qiro::ChannelInfoVoCfgMgr::SP().Init(&text);
    Qiro::ChannerlPlatformVoCfgMgr::SP().Init(&text);
    Nimbo::SharedInstances::ResetAll();
    return 0;
}
