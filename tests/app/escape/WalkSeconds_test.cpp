#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WalkScript.h"
#include "WalkVerbs.h"

namespace {

// Every verb that waits takes at most an hour of game time; beyond is refused when the
// script is read, as a number beyond a float is.
TEST(WalkSecondsTest, AWaitOfMoreThanAnHourIsRefusedWhenTheScriptIsRead) {
    struct Case {
        const char* line;
        bool accepted;
    };
    for (const Case& c : {Case{"wait 3600", true}, Case{"wait 3600.5", false}, Case{"wait 1e300", false}, Case{"hold Brake 3600", true},
                          Case{"hold Brake 7200", false}, Case{"wait scene Hall 3600", true}, Case{"wait scene Hall 86400", false},
                          Case{"close ad 3600", true}, Case{"close ad 1e6", false}}) {
        std::vector<std::string> errors;
        escape_player::WalkScript script;
        script.files = {"room.walk"};
        escape_player::ParseWalkText(c.line, 0, script, errors, {});
        EXPECT_EQ(errors.empty(), c.accepted) << c.line << (errors.empty() ? "" : ": " + errors[0]);
        EXPECT_EQ(script.steps.size(), c.accepted ? 1u : 0u) << c.line;
        if (!c.accepted && !errors.empty()) {
            EXPECT_NE(errors[0].find(" wants a number of seconds"), std::string::npos) << errors[0];
        }
    }
}

}  // namespace
