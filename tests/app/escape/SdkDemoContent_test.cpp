/*
 * Boots the demo's Sandbox scene once for each of three channel names and checks which platform
 * object, link rows and ads that choice leads to. The channel reaches the game through the desktop
 * SDK settings file, which is written between building the harness and booting it. Link rows are
 * then checked by type: an added rating link needs a web address, and a template must yield a copy
 * that carries its script.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <typeinfo>

#include "engine/bridge/BridgeModule.h"
#include "engine/bridge/DesktopSdkSettings.h"
#include "engine/serial/Instantiate.h"
#include "framework/ChannelInfoVo.h"
#include "sdk/ChannelManager.h"
#include "sdk/LMADSManager.h"
#include "sdk/OppoJumpLeisureSubjectScript.h"
#include "sdk/RateOpenUrlScript.h"
#include "sdk/WebLink.h"
#include "SandboxTypes.h"
#include "EscapeSystem.h"
#include "support/Harness.h"
#include "support/TempFolder.h"

namespace {

TEST(SdkDemoContentTest, EachChannelOfTheDemoLoadsItsPlatformAndLinksAndTheAdsStart) {
    struct Case {
        const char* channel;
        const char* platform;
        int links;
    };
    for (const Case& c : {Case{"default", typeid(NBChannel::DefualtPlatform).name(), 1}, Case{"oppo", typeid(NBChannel::Oppo).name(), 2},
                          Case{"xiaomi", typeid(NBChannel::DefualtPlatform).name(), 2}}) {
        SCOPED_TRACE(c.channel);
        escape_player::RegisterSandboxTypes();
        // With boot off, the harness has a data folder but no running scene yet, which leaves room
        // to write the settings first.
        testing_support::Harness h({.content = testing_support::DemoContent(), .boot = false, .install = escape_system::InstallEscapeSystem});
        // The stream is a temporary, so the file is flushed and closed when this statement ends,
        // before Boot. For oppo it holds {"channel": "oppo"}.
        std::ofstream(h.DataPath() / engine::DesktopSdkSettings::kFileName) << R"({"channel": ")" << c.channel << "\"}";
        ASSERT_TRUE(h.Boot("Sandbox"));
        h.Step(12);
        ASSERT_NE(NBChannel::ChannelManager::Platform(), nullptr);
        // Applied to the object and not the pointer, typeid gives the derived platform's type; on
        // a null pointer it would throw, hence the assertion before it.
        EXPECT_STREQ(typeid(*NBChannel::ChannelManager::Platform()).name(), c.platform);
        const auto& links = Qiro::ChannelInfoVoCfgMgr::SP().ItemTable();
        EXPECT_EQ(links.size(), static_cast<std::size_t>(c.links));
        for (const auto& [id, row] : links) {
            if (row.Type == NBChannel::ChannelManager::kAddComponent && row.Info == "RateOpenUrlScript") {
                EXPECT_TRUE(NBChannel::WebLink::IsWebAddress(row.Others.at(NBChannel::RateOpenUrlScript::kUrlKey))) << id;
            }
            if (row.Type == NBChannel::ChannelManager::kReplaceByTemplate) {
                engine::GameObject* copy = engine::InstantiateTemplate(row.Info);
                ASSERT_NE(copy, nullptr) << row.Info;
                EXPECT_NE(copy->GetComponent<NBChannel::OppoJumpLeisureSubjectScript>(), nullptr);
            }
        }
        EXPECT_TRUE(Lumo::LMADSManager::AdsIsReady(Lumo::LMADSManager::RewardedvideoAdsID)) << "the demo's ads configuration";
        EXPECT_EQ(engine::BridgeModule::Current()->GetSdkPlugin().GetUnits().size(), 8u);
        EXPECT_TRUE(h.Logs().Diagnostics().empty());
    }
}

}  // namespace
