/*
 * Installs the whole system into a harness that is not booted and looks up the screen component
 * types in the registry, so nothing here depends on a scene having loaded.
 */
#include <gtest/gtest.h>

#include "EscapeSystem.h"
#include "engine/serial/TypeRegistry.h"
#include "support/Harness.h"

namespace {

// Nothing else in this program registers the UI's screen components: the whole system's
// install must.
TEST(EscapeSystemTest, InstallsThePageViewScreenFittingAndImageEffects) {
    testing_support::HarnessOptions options;
    options.content = testing_support::DemoContent();
    options.boot = false;
    options.install = escape_system::InstallEscapeSystem;
    testing_support::Harness harness(options);
    for (const char* type : {"NBPageView", "NBPageIndicator", "NBCanvasMatch", "NBLayoutSafeArea", "NBVignetteComponent",
                             "NBBloomComponent"}) {
        const engine::TypeInfo* info = engine::TypeRegistry::Get().Find(type);
        // Stops the test on an unregistered name, because the check below reads through info.
        ASSERT_NE(info, nullptr) << type;
        EXPECT_TRUE(info->create) << type << " can be created by content";
    }
}

}  // namespace
