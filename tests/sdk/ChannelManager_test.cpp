/*
 * Checks how the channel named in the settings decides what the links in the scene do. Booting
 * picks the channel's platform object and link table, and the links then add a component to their
 * object or replace it with a template. The tests tap the resulting objects and read the effect
 * from two records: the addresses the backend opened and the other-SDK methods the plug-in
 * received. Further tests feed in bad rows, refused addresses, missing assets and a template that
 * contains itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/widgets/Button.h"
#include "sdk/ChannelManager.h"
#include "sdk/RateOpenUrlScript.h"
#include "sdk/WebLink.h"
#include "sdk/XiaoMiUserAgreed.h"
#include "SdkTestSupport.h"

using NBChannel::ChannelManager;
using namespace sdk_testing;

namespace {

// The name goes into the JSON unescaped, so it must not contain quotes or backslashes.
std::string Channel(const std::string& name) { return R"({"channel": ")" + name + "\"}"; }

const std::vector<std::string>& Opened(testing_support::Harness& h) { return h.Backend().GetOpenedURLs(); }

// The plug-in's other-SDK method called last, or "".
std::string LastCustomMethod() {
    const std::vector<std::string>& calls = Plugin().GetCustomMethods();
    return calls.empty() ? std::string() : calls.back();
}

TEST(ChannelManagerTest, TheRateAndMoreGamesLinksDifferByChannel) {
    struct Case {
        const char* channel;
        const char* platform;  // the class of the platform object
        // The whole address is compared, because channels differ in host and in form: the
        // application id may sit in the path or in a query.
        const char* rateUrl;
        bool moreGamesBox;  // else the game centre replaces it
        bool agreeLogsIn;
    };
    const Case cases[] = {
        {"default", typeid(NBChannel::DefualtPlatform).name(), "https://store.example.com/rate/com.qiro.sdkfixture", true, false},
        {"oppo", typeid(NBChannel::Oppo).name(), "https://oppo.example.com/app/com.qiro.sdkfixture/rate", false, false},
        {"xiaomi", typeid(NBChannel::DefualtPlatform).name(), "https://xiaomi.example.com/details?id=com.qiro.sdkfixture", true, true},
        {"huawei", typeid(NBChannel::DefualtPlatform).name(), "https://store.example.com/rate/com.qiro.sdkfixture", true, false},
    };
    // The last row has a channel name of its own but the same results as the default one, so
    // ChannelName is checked separately from the platform and the links.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        SdkRun run;
        run.settings = Channel(c.channel);
        auto h = Boot(run);
        EXPECT_EQ(ChannelManager::ChannelName(), c.channel);
        // Has to be an ASSERT: the next line dereferences the pointer, and typeid needs the object
        // to give its actual class instead of the declared one.
        ASSERT_NE(ChannelManager::Platform(), nullptr);
        EXPECT_STREQ(typeid(*ChannelManager::Platform()).name(), c.platform);

        h->TapObject("Canvas/RateLink");
        ASSERT_EQ(Opened(*h).size(), 1u);
        EXPECT_EQ(Opened(*h).back(), c.rateUrl);

        if (c.moreGamesBox) {
            h->TapObject("Canvas/MoreGamesLink/Game2");
            EXPECT_EQ(Opened(*h).back(), "https://games.example.com/garden");
            EXPECT_EQ(h->Find("Canvas/OppoGameCenter(Clone)"), nullptr);
        } else {
            // Both halves matter: the old object must be gone and the clone must exist, or the two
            // would stand side by side.
            EXPECT_EQ(h->Find("Canvas/MoreGamesLink"), nullptr) << "replaced by the template";
            engine::GameObject* centre = h->Find("Canvas/OppoGameCenter(Clone)");
            ASSERT_NE(centre, nullptr);
            // Sibling order decides drawing order and layout, so the clone has to take over the
            // index instead of being appended at the end.
            EXPECT_EQ(centre->GetTransform().GetSiblingIndex(), 1) << "in the replaced object's place";
            h->TapObject("Canvas/OppoGameCenter(Clone)");
            EXPECT_EQ(LastCustomMethod(), "OppoGameCenter.JumpLeisureSubject");
            ChannelManager::Platform()->VerifiedInfo();
            EXPECT_EQ(LastCustomMethod(), "OppoGameCenter.DoGetVerifiedInfo");
        }

        engine::GameObject* agree = h->Find("Canvas/AgreeButton");
        ASSERT_NE(agree, nullptr);
        EXPECT_EQ(agree->GetComponent<NBChannel::XiaoMiUserAgreed>() != nullptr, c.agreeLogsIn);
        EXPECT_EQ(agree->GetComponent<engine::Button>() != nullptr, c.agreeLogsIn) << "the component brings its button";
        h->TapObject("Canvas/AgreeButton");
        // Compares the exact method name, because the record need not be empty here. On the
        // channel with the game centre it still holds the verified-info call made above.
        EXPECT_EQ(LastCustomMethod() == "XiaoMiSingle.UserAgreedAndLogin", c.agreeLogsIn);
    }
}

TEST(ChannelManagerTest, ALinkActsOnItsGoAndRowsWithoutAUsableKindLeaveTheirObject) {
    auto h = Boot({});
    // The link sits on LinkHolder but its component goes to RateTarget, so the holder must stay
    // without one.
    EXPECT_EQ(h->Find("Canvas/LinkHolder")->GetComponent<NBChannel::RateOpenUrlScript>(), nullptr);
    ASSERT_NE(h->Find("Canvas/RateTarget")->GetComponent<NBChannel::RateOpenUrlScript>(), nullptr);
    h->TapObject("Canvas/RateTarget");
    EXPECT_EQ(Opened(*h), std::vector<std::string>{"https://store.example.com/rate/com.qiro.sdkfixture"});

    EXPECT_NE(h->Find("Canvas/EmptyTemplateLink"), nullptr) << "a template row without a template";
    EXPECT_NE(h->Find("Canvas/UnknownLink"), nullptr) << "an id the table lacks";
    ASSERT_NE(h->Find("Canvas/OddTypeLink"), nullptr);
    EXPECT_EQ(h->Find("Canvas/OddTypeLink")->GetComponent<NBChannel::RateOpenUrlScript>(), nullptr) << "a row of no known type";
    h->TapObject("Canvas/OddTypeLink");
    // Still the one address from the tap on RateTarget, so the tap on the odd row opened nothing.
    EXPECT_EQ(Opened(*h).size(), 1u);
}

TEST(ChannelManagerTest, ARowWhoseClassIsNoPlatformLeavesThePlatformEmpty) {
    SdkRun run;
    run.settings = Channel("odd");
    auto h = Boot(run);
    // The platform may be null while the channel is otherwise in use, so code that calls
    // Platform() has to allow for it.
    EXPECT_EQ(ChannelManager::Platform(), nullptr);
    h->TapObject("Canvas/RateLink");
    EXPECT_EQ(Opened(*h).size(), 1u) << "its link table still applies";
}

TEST(ChannelManagerTest, OnlyHttpAndHttpsAddressesAreOpened) {
    struct Case {
        const char* url;
        bool opened;
    };
    for (const Case& c : {Case{"https://store.example.com/a?b=c", true}, Case{"HTTP://Store.Example.com", true},
                          Case{"http://x", true}, Case{"javascript:alert(1)", false}, Case{"file:///etc/passwd", false},
                          Case{"mailto:maker@example.com", false}, Case{"market://details?id=x", false}, Case{"https://", false},
                          Case{"https:///path", false}, Case{"https://a.example.com/ b", false},
                          Case{"https://a.example.com/\n--help", false}, Case{" https://a.example.com", false},
                          Case{"-https://a.example.com", false}, Case{"", false}}) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(NBChannel::WebLink::IsWebAddress(c.url), c.opened);
    }

    ContentCopy content;
    // Replaces the default channel's table with a single row whose address has a refused scheme.
    // The check is thereby also tried on the path from a tap to the backend, not just as a
    // function.
    content.Write("Configs/Channel/DefaultCfg.json",
                  R"([{"ID": 1, "Type": 0, "Info": "RateOpenUrlScript", "Others": {"Key1": "file:///etc/passwd"}}])");
    SdkRun run;
    run.content = content.Path();
    run.expected = {"channel link: refused 'file:///etc/passwd'"};
    auto h = Boot(run);
    h->TapObject("Canvas/RateLink");
    EXPECT_TRUE(Opened(*h).empty());
    // One tap gives one message, and that message quotes the address.
    EXPECT_EQ(h->Logs().Count("channel link: refused"), 1);
}

TEST(ChannelManagerTest, WithoutTheOtherSDKsTheStoreButtonsDoNothing) {
    ContentCopy content;
    // Removes just the other-SDK configuration. The template replacement and the platform object
    // don't depend on it, so both can still be used below.
    content.Remove("NBOtherSDKCfg.bytes");
    SdkRun run;
    run.content = content.Path();
    run.settings = Channel("oppo");
    auto h = Boot(run);
    h->TapObject("Canvas/OppoGameCenter(Clone)");
    ChannelManager::Platform()->VerifiedInfo();
    EXPECT_TRUE(Plugin().GetCustomMethods().empty());
    // A missing SDK is a normal state here, so the dropped calls must leave no diagnostics.
    EXPECT_TRUE(h->Logs().Diagnostics().empty());
}

TEST(ChannelManagerTest, ATemplateHoldingItsOwnLinkIsReportedInsteadOfReplacingItselfForEver) {
    ContentCopy content;
    // The template carries the link with ID 2, the one that creates it. Each clone would bring a
    // new link that makes the next clone, so the repetition has to be stopped at the first one.
    content.Write("Prefabs/Channel/OppoGameCenter.json", R"({
        "name": "OppoGameCenter", "transform": {"type": "RectTransform"},
        "components": [{"type": "ChannelLink", "ID": 2}]})");
    SdkRun run;
    run.content = content.Path();
    run.settings = Channel("oppo");
    run.expected = {"holds link 2 again"};
    auto h = Boot(run);
    EXPECT_EQ(h->Logs().Count("holds link 2 again"), 1);
    EXPECT_EQ(h->Find("Canvas/MoreGamesLink"), nullptr);
    // The first replacement still stands: the original object is gone and one clone is in its
    // place.
    EXPECT_NE(h->Find("Canvas/OppoGameCenter(Clone)"), nullptr);
}

}  // namespace
