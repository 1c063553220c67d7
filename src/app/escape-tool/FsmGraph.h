#pragma once
#include <string>

#include "app/escape-tool/validate/ContentIndex.h"

namespace escape_tool {

// A scene's state machines as a Graphviz graph: one cluster per machine, named after its
// object; a box per state listing its actions by type; an arrow per transition labelled
// with its event, from the start marker to the start state, and from an "any state" node
// for the machine's global transitions. Template instances' machines are drawn under the
// instance's name.
class FsmGraph {
public:
    // The DOT text of the machines of `scene` (all of them, or those of `object` only);
    // empty, with `error` set, when the scene or the object has none.
    static std::string Dot(const ContentFile& scene, const std::string& object, std::string& error);
};

}  // namespace escape_tool
