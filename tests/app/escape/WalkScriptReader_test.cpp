/*
 * Checks how a script is read from disk along with the fragments it includes: which steps come
 * out, which file and line they name, and the full text of the errors. The fixture builds a small
 * folder tree, a test writes its script into it, and the reader, given the content folder as root,
 * returns the script and fills a list of errors. Error texts hold full paths, so the expectations
 * are built from the same temporary folder. The cases also fix how far an include or a data folder
 * may reach.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "WalkScriptReader.h"
#include "WalkVerbs.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// A content root whose Walkthroughs folder holds fragments, a prepared data folder, and a
// file outside it.
class WalkScriptReaderTest : public ::testing::Test {
protected:
    WalkScriptReaderTest() {
        folder.Write("content/Walkthroughs/Hall/door.steps", "tap Door\ninclude ../Shared/wait.steps\n");
        folder.Write("content/Walkthroughs/Shared/wait.steps", "wait 1\n");
        folder.Write("content/Walkthroughs/Loop/a.steps", "include b.steps\n");
        folder.Write("content/Walkthroughs/Loop/b.steps", "tap Lamp\ninclude a.steps\n");
        folder.Write("content/Walkthroughs/Self/self.steps", "include self.steps\n");
        folder.Write("content/Walkthroughs/Prepared/UserData.Qiro", "x");
        folder.Write("content/Walkthroughs/other.walk", "tap Lamp\n");
        folder.Write("content/outside.steps", "tap Lamp\n");
        folder.Write("elsewhere/near.steps", "tap Lamp\n");
        // The link's own path lies inside Walkthroughs but its target does not, so a check on the
        // path's text alone would let it through. It is made last because create_symlink needs its
        // parent folder and does not create one.
        fs::create_symlink(folder.Path() / "content/outside.steps", Walkthroughs() / "link.steps");
    }

    fs::path Walkthroughs() const { return folder.Path() / "content/Walkthroughs"; }
    std::string In(const std::string& relative) const { return (Walkthroughs() / relative).string(); }

    struct Read {
        escape_player::WalkScript script;
        std::vector<std::string> errors;
    };
    Read ReadScript(const fs::path& file, std::string_view text) {
        // The file has to be on disk before the reader runs. lexically_relative works on the path
        // text alone, so it does not matter that the file may not exist yet.
        folder.Write(file.lexically_relative(folder.Path()), text);
        Read read;
        read.script = escape_player::WalkScriptReader(folder.Path() / "content").Read(file, read.errors);
        return read;
    }

    testing_support::TempFolder folder{"escape-walk-reader"};
};

TEST_F(WalkScriptReaderTest, IncludedFragmentsAreReadRelativeToTheFileThatIncludesThemAndTheirStepsNameThatFile) {
    const Read read = ReadScript(Walkthroughs() / "hall.walk", "include Hall/door.steps\nexpect scene Hall\n");
    ASSERT_TRUE(read.errors.empty()) << read.errors.front();
    std::vector<std::string> where;
    for (const auto& step : read.script.steps) where.push_back(read.script.Where(step) + " " + std::string(step.verb->name));
    EXPECT_EQ(where, (std::vector<std::string>{In("Hall/door.steps") + ":1 tap", In("Shared/wait.steps") + ":1 wait",
                                               In("hall.walk") + ":2 expect scene"}));
}

TEST_F(WalkScriptReaderTest, AnIncludeThatCannotBeReadOrLeavesTheFolderOrGoesRoundIsAnErrorAtItsLine) {
    const std::string folderText = Walkthroughs().string();
    struct Case {
        const char* script;
        std::string error;
    };
    // Loop errors are reported at the include that would reopen a file already being read,
    // followed by the chain: a.steps includes b.steps, which asks for a.steps again. The other
    // errors are placed in room.walk, at the line that asked.
    for (const Case& c : {
             Case{"include Loop/a.steps\n", In("Loop/b.steps") + ":2: include 'a.steps' would read a file that includes it: " + In("Loop/a.steps") +
                                                  " -> " + In("Loop/b.steps") + " -> " + In("Loop/a.steps")},
             Case{"include Self/self.steps\n",
                  In("Self/self.steps") + ":1: include 'self.steps' would read a file that includes it: " + In("Self/self.steps") + " -> " +
                      In("Self/self.steps")},
             Case{"\ninclude ../outside.steps\n", In("room.walk") + ":2: include '../outside.steps' leaves the script's folder " + folderText},
             Case{"include link.steps\n", In("room.walk") + ":1: include 'link.steps' leaves the script's folder " + folderText},
             Case{"include /etc/passwd.steps\n", In("room.walk") + ":1: include '/etc/passwd.steps' is a full path; name it relative to this file"},
             Case{"include other.walk\n", In("room.walk") + ":1: include wants a fragment ending in .steps (a file of steps that is not played on "
                                                            "its own), found 'other.walk'"},
             Case{"include Hall/none.steps\n", In("room.walk") + ":1: include cannot read " + In("Hall/none.steps") + ": there is no such file"},
             Case{"include Hall\n", In("room.walk") + ":1: include wants a fragment ending in .steps (a file of steps that is not played on its "
                                                      "own), found 'Hall'"},
             Case{"start data ../..\n", In("room.walk") + ":1: start data '../..' leaves the script's folder " + folderText},
             Case{"start data Attic\n", In("room.walk") + ":1: start data wants a prepared data folder, found no folder 'Attic'"},
         }) {
        const Read read = ReadScript(Walkthroughs() / "room.walk", c.script);
        // Comparing the whole list also proves that a failed include adds no second error.
        EXPECT_EQ(read.errors, std::vector<std::string>{c.error}) << c.script;
    }
}

TEST_F(WalkScriptReaderTest, APreparedDataFolderIsNamedRelativeToTheScriptAndResolvedToItsFullPath) {
    // The script sits in Hall, so ../Prepared climbs one level and still ends inside Walkthroughs.
    const Read read = ReadScript(Walkthroughs() / "Hall/latch.walk", "start data ../Prepared\ntap Door\n");
    ASSERT_TRUE(read.errors.empty()) << read.errors.front();
    // canonical resolves links too, so the comparison holds even where the temporary folder is
    // itself reached through one.
    EXPECT_EQ(read.script.steps[0].args[0], fs::canonical(Walkthroughs() / "Prepared").string());
}

TEST_F(WalkScriptReaderTest, AScriptOutsideTheWalkthroughsFolderKeepsToItsOwnFolder) {
    EXPECT_TRUE(ReadScript(folder.Path() / "elsewhere/room.walk", "include near.steps\n").errors.empty());
    // The target exists and lies inside Walkthroughs, yet it is refused: for a script elsewhere,
    // the limit is the folder holding that script.
    const Read read = ReadScript(folder.Path() / "elsewhere/room.walk", "include ../content/Walkthroughs/Shared/wait.steps\n");
    ASSERT_EQ(read.errors.size(), 1u);
    EXPECT_NE(read.errors[0].find("leaves the script's folder " + (folder.Path() / "elsewhere").string()), std::string::npos) << read.errors[0];
}

TEST_F(WalkScriptReaderTest, AScriptThatCannotBeReadSaysWhy) {
    std::vector<std::string> errors;
    // Calls the reader directly, since ReadScript would create the file. The error carries no line
    // number because no line was read.
    escape_player::WalkScriptReader(folder.Path() / "content").Read(Walkthroughs() / "none.walk", errors);
    EXPECT_EQ(errors, std::vector<std::string>{"escape: cannot read the script " + In("none.walk") + ": there is no such file"});
}

}  // namespace
