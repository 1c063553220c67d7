// The walkthrough-script reader: the input is a script in a content root's Walkthroughs
// folder, beside a fragment it may include and a data folder it may start from, so that
// includes, cycles and paths leaving the folder are all reached.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "WalkScriptReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const escape_fuzz::FuzzFolder content;
    static const bool prepared = [] {
        escape_fuzz::SilenceLog();
        content.Write("Walkthroughs/Shared/door.steps", "tap Door\nwait 0.5\nexpect state Door Opened\ninclude ../loop.steps\n");
        content.Write("Walkthroughs/loop.steps", "include Shared/door.steps\n");
        content.Write("Walkthroughs/Saves/prepared/UserData.Qiro", "x");
        return true;
    }();
    (void)prepared;
    content.Write("Walkthroughs/fuzz.walk", escape_fuzz::AsText(data, size));
    std::vector<std::string> errors;
    escape_player::WalkScriptReader(content.Path()).Read(content.Path() / "Walkthroughs" / "fuzz.walk", errors);
    return 0;
}
