#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace escape_player {

// What a script calls the topmost object at a screen point now: "bag:ID" for a bag cell
// (or something inside one), the object's name when no other object has it, else its
// path, else its path led by its scene's name (TargetLookup's names). Empty when nothing that takes input is there. `skip`, when
// not empty, is a target whose object (and what lies inside it) is passed over: what a
// drag carries lies over what it is dropped on.
std::string RecordTargetAt(engine::Vector2 point, const std::string& skip = {});

// Whether a platform view (a full-screen ad) covers the game now.
bool GameIsCovered();

// The checks that end a recorded script: the scene, the state of every machine in it
// ("expect state TARGET STATE"), and the bag when it holds something.
std::vector<std::string> RecordClosingChecks();

}  // namespace escape_player
