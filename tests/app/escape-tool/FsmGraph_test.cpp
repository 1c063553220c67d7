/*
 * Runs the fsm-graph command in process and searches the DOT text it prints. The demo's Hall shows
 * states, events, start arrows and machines from templates, while a small written room covers
 * quoting, the choice of one object and the error for an unknown one.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ToolRun.h"
#include "app/escape-tool/EscapeTool.h"
#include "support/TempFolder.h"

namespace {

using escape_tool_test::Outcome;
using escape_tool_test::Tool;

TEST(FsmGraphTest, TheHallsMachinesAreDrawnWithTheirStatesActionsEventsAndStarts) {
    const Outcome drawn = Tool({"fsm-graph", "--content", testing_support::DemoContent().string(), "Hall"});
    ASSERT_EQ(drawn.status, 0) << drawn.err;
    const std::string& dot = drawn.out;
    EXPECT_EQ(dot.rfind("digraph \"Scenes/Hall.json\" {\n", 0), 0u) << dot;
    EXPECT_EQ(dot.substr(dot.size() - 2), "}\n");
    // A node's id joins its machine's number and the state's name, so states of the same name in
    // two machines stay apart.
    for (const char* expected : {
             "label=\"Door (Scenes/Hall.json)\";",
             "\"m0:Latched\" [label=\"Latched\\nQInitState\\n",
             "\"m0:Latched\" -> \"m0:Rattling\" [label=\"Rattle\"];",
             "\"m0:Unlatched\" -> \"m0:Opening\" [label=\"HandleFitted\"];",
             "\"m0:start\" -> \"m0:Latched\";",
             // A template instance's machine, under the instance's name.
             "label=\"LatchPin2 (Prefabs/LatchPin.json)\";",
         }) {
        EXPECT_NE(dot.find(expected), std::string::npos) << expected << " in\n" << dot;
    }
}

TEST(FsmGraphTest, OneObjectsMachinesOnlyAndNamesThatNeedQuoting) {
    const testing_support::TempFolder content;
    content.Write("ProjectSettings.json", R"({"identifier": "com.example.graph", "scenes": ["Room"]})");
    // The first state's name holds quotation marks and no start state is given, so the graph has
    // to escape the name and fall back on the first state.
    content.Write("Scenes/Room.json", R"({"objects": [
        {"name": "Box", "components": [{"type": "FsmComponent", "fsm": {
          "globalTransitions": [{"event": "Reset", "to": "Shut \"tight\""}],
          "states": [{"name": "Shut \"tight\"", "transitions": [{"event": "Open", "to": "Open"}]}, {"name": "Open"}]}}]},
        {"name": "Lamp", "components": [{"type": "FsmComponent", "fsm": {"states": [{"name": "Off"}]}}]}]})");
    const Outcome box = Tool({"fsm-graph", "--content", content.Path().string(), "Room", "Box"});
    ASSERT_EQ(box.status, 0) << box.err;
    // Once the C++ escapes are read, each quote within the name has one backslash before it, as a
    // quoted DOT id requires.
    EXPECT_NE(box.out.find("\"m0:Shut \\\"tight\\\"\" -> \"m0:Open\" [label=\"Open\"];"), std::string::npos) << box.out;
    // A global transition has no source state of its own, so its arrow leaves a node called any.
    EXPECT_NE(box.out.find("\"m0:any\" -> \"m0:Shut \\\"tight\\\"\" [label=\"Reset\"];"), std::string::npos) << box.out;
    EXPECT_NE(box.out.find("\"m0:start\" -> \"m0:Shut \\\"tight\\\"\";"), std::string::npos) << "the first state starts" << box.out;
    EXPECT_EQ(box.out.find("Lamp"), std::string::npos) << box.out;

    const Outcome none = Tool({"fsm-graph", "--content", content.Path().string(), "Room", "Chair"});
    // An object without a machine is an error with status 1, not an empty graph.
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.err, "escape-tool: Scenes/Room.json has no state machine on an object named 'Chair'\n");
}

}  // namespace
