/*
 * Turns the state machines of an indexed scene into DOT text. Dot opens the graph and hands the
 * machines that match the wanted object to Machine, which writes one cluster for each: state
 * boxes, arrows, start marker and global transitions. The JSON is read through MachineInfo::fsm, a
 * pointer into the documents of the ContentIndex, so the index must still be alive during the
 * call.
 */
#include "app/escape-tool/FsmGraph.h"

#include <sstream>

#include "app/escape-tool/validate/TableIds.h"

namespace escape_tool {
using engine::Json;
namespace {

// A DOT string literal: quotes and backslashes escaped, line breaks as DOT's own.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        // Callers pass a real line break. The backslash written here goes straight to the output
        // and is not escaped a second time.
        if (c == '\n') out += "\\n";
        else out += c;
    }
    return out + "\"";
}

const Json& NodeMember(const Json& node, const char* key) {
    // One lasting null value, so the reference returned for a missing member stays valid; callers
    // test is_array, which null fails.
    static const Json kNone;
    return node.is_object() && node.contains(key) ? node[key] : kNone;
}

void Transitions(std::ostream& dot, const std::string& from, const Json& list, const std::string& prefix) {
    if (!list.is_array()) return;
    for (const Json& transition : list) {
        const std::string to = FieldText(transition, "to");
        // Without a target the arrow would end at a node named by the bare prefix, such as "m0:".
        if (to.empty()) continue;
        dot << "    " << Quoted(from) << " -> " << Quoted(prefix + to) << " [label=" << Quoted(FieldText(transition, "event")) << "];\n";
    }
}

void Machine(std::ostream& dot, const MachineInfo& machine, int number) {
    // Node names carry the machine's number: two objects may share a name, and states repeat.
    const std::string prefix = "m" + std::to_string(number) + ":";
    const Json& states = NodeMember(*machine.fsm, "states");
    // Graphviz draws a subgraph whose name begins with "cluster" as a framed, labelled group.
    dot << "  subgraph " << Quoted("cluster_" + std::to_string(number)) << " {\n";
    dot << "    label=" << Quoted(machine.object + " (" + machine.file + ")") << ";\n";
    std::string start = FieldText(*machine.fsm, "startState");
    if (states.is_array()) {
        for (const Json& state : states) {
            const std::string name = FieldText(state, "name");
            // With no startState, the first state that has a name becomes the start.
            if (start.empty()) start = name;
            std::string label = name;
            const Json& actions = NodeMember(state, "actions");
            if (actions.is_array()) {
                for (const Json& action : actions) label += "\n" + FieldText(action, "type");
            }
            dot << "    " << Quoted(prefix + name) << " [label=" << Quoted(label) << "];\n";
        }
        // Arrows wait for a second pass, so nodes are first mentioned in the order of the states
        // array and not by an arrow that points ahead.
        for (const Json& state : states) Transitions(dot, prefix + FieldText(state, "name"), NodeMember(state, "transitions"), prefix);
    }
    if (!start.empty()) {
        dot << "    " << Quoted(prefix + "start") << " [shape=point];\n";
        dot << "    " << Quoted(prefix + "start") << " -> " << Quoted(prefix + start) << ";\n";
    }
    const Json& global = NodeMember(*machine.fsm, "globalTransitions");
    if (global.is_array() && !global.empty()) {
        dot << "    " << Quoted(prefix + "any") << " [label=\"any state\", shape=plaintext];\n";
        Transitions(dot, prefix + "any", global, prefix);
    }
    dot << "  }\n";
}

}  // namespace

std::string FsmGraph::Dot(const ContentFile& scene, const std::string& object, std::string& error) {
    std::ostringstream dot;
    dot << "digraph " << Quoted(scene.file) << " {\n";
    dot << "  rankdir=LR;\n  node [shape=box, style=rounded, fontname=\"DejaVu Sans\"];\n  edge [fontname=\"DejaVu Sans\"];\n";
    int drawn = 0;
    for (const MachineInfo& machine : scene.machines) {
        if (!object.empty() && machine.object != object) continue;
        // Only drawn machines are counted, so they are numbered 0, 1, 2 without gaps. The count
        // also decides success below, as the header lines alone already make the text non-empty.
        Machine(dot, machine, drawn++);
    }
    dot << "}\n";
    if (drawn > 0) return dot.str();
    error = object.empty() ? scene.file + " has no state machines" : scene.file + " has no state machine on an object named '" + object + "'";
    return {};
}

}  // namespace escape_tool
