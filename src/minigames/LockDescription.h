#pragma once
#include <string>
#include <vector>

#include "minigames/PasswordEntry.h"
#include "minigames/PasswordSteps.h"

namespace Qiro {

class PasswordCtrl;

// A password lock as its solver sees it: the controller's settings and every way a player
// can press something, each button a small machine of positions whose presses move it and
// send a piece of the code. Built from the loaded components (Describe) or by hand.
struct LockDescription {
    // One press of a button: for each position, the position after it and the piece sent.
    struct Press {
        std::string name;  // e.g. "tap Wheel1", for the steps
        std::vector<int> next;
        std::vector<std::string> code;
    };
    struct Button {
        int index = 0;  // the position it sends its pieces at (0: a key)
        int start = 0;  // the position it starts in
        std::vector<Press> presses;
    };

    std::string name;
    PasswordEntry entry;  // settings; the start is entry.Prepare()'s
    bool hasDisplay = false;
    bool hasOk = false;
    bool hasClear = false;
    bool hasDelete = false;
    std::vector<Button> buttons;

    // The lock under a PasswordCtrl as the scene holds it (before or after it started):
    // its direct children's buttons, and the arrows under its wheels.
    static LockDescription Describe(const PasswordCtrl& lock);

    // Presses of the kinds of buttons.
    static Button Key(const std::string& name, int index, const std::string& code);
    static Button Switch(const std::string& name, int index, bool on);
    // A wheel that can be stepped up, down or both ways (its taps and its arrows).
    static Button Wheel(const std::string& name, int index, const PasswordSteps::Wheel& wheel, bool up, bool down);
    static Button FsmKey(const std::string& name, int index, int MaxNum);
    static Button Slider(const std::string& name, int index, std::size_t stops);
};

}  // namespace Qiro
