/*
 * Starts the player on data paths it has to refuse and checks that it exits with 1 and prints why.
 * Each entry of the table prepares one path and holds the expected reason with a placeholder; the
 * parameterised test makes the path, fills it into the reason and runs the player there. The run
 * happens in this process, except where the case depends on missing write permission and the tests
 * run as root: then a forked child gives up its rights first and reports back through a pipe.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Player.h"
#include "framework/FolderLock.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/framework/SaveFiles.h"

namespace fs = std::filesystem;

namespace {

// A data folder the game cannot keep its saves in. Given the test's temporary folder, a
// case makes what --data names (and may hold what it needs while the player runs).
struct Unusable {
    const char* name;
    // Whatever a case puts in held lives in the test body until the player has returned.
    std::function<fs::path(const fs::path& scratch, std::shared_ptr<void>& held)> make;
    std::string reason;  // after "escape: start-up failed: NBSaveData: "; "{}" is the folder
    // True where the refusal comes from file permissions, which do not stop root.
    bool needsNonRoot = false;
    friend void PrintTo(const Unusable& c, std::ostream* out) { *out << c.name; }
};

fs::path Folder(const fs::path& scratch) {
    fs::create_directory(scratch / "data");
    return scratch / "data";
}

const Unusable kUnusable[] = {
    {"AFile", [](const fs::path& scratch, std::shared_ptr<void>&) {
         std::ofstream(scratch / "data") << "not a folder";
         return scratch / "data";
     },
     "the data folder {} is not a folder"},
    {"DevNull", [](const fs::path&, std::shared_ptr<void>&) { return fs::path("/dev/null"); }, "the data folder {} is not a folder"},
    {"LockPathALink", [](const fs::path& scratch, std::shared_ptr<void>&) {
         const fs::path data = Folder(scratch);
         // The link's target is never created, so the refusal has to come from the link itself and
         // not from what it points at.
         fs::create_symlink(scratch / "elsewhere", data / Nimbo::FolderLock::kFileName);
         return data;
     },
     "cannot open the lock file {}/.NBSaveData.lock: it is a link"},
    {"LockPathAFolder", [](const fs::path& scratch, std::shared_ptr<void>&) {
         const fs::path data = Folder(scratch);
         fs::create_directory(data / Nimbo::FolderLock::kFileName);
         return data;
     },
     "cannot open the lock file {}/.NBSaveData.lock: it is a folder"},
    {"HeldWithASave", [](const fs::path& scratch, std::shared_ptr<void>& held) {
         const fs::path data = Folder(scratch);
         // The folder gets two saves before it is locked, which gives the test's check for "holds
         // no record" something real to guard: a refused start must not look into them.
         testing_support::WriteSaveFile(data, "UserData.Qiro", R"({"sceneLevelIndex": 4})", "com.qiro.escape");
         testing_support::WriteSaveFile(data, "PmData.Qiro", R"({"mPmDataDic": {}})", "com.qiro.escape");
         std::string error;
         bool heldElsewhere = false;
         // The lock is taken by the test process itself, so the player meets a holder although
         // both run in the same process.
         held = Nimbo::FolderLock::Acquire(data, error, heldElsewhere);
         return data;
     },
     "another running game uses the data folder {}"},
    {"ReadOnly", [](const fs::path& scratch, std::shared_ptr<void>&) {
         const fs::path data = Folder(scratch);
         // This replaces the whole mode, leaving read and search for everybody and write for
         // nobody (0555).
         fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec);
         return data;
     },
     "the data folder {} cannot be written: Permission denied", true},
};

struct StartUp {
    int status;
    std::string out;
};

StartUp Start(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = escape_player::RunCommandLine(args, out, err);
    // The text sent to err is dropped, so the start-up failure has to appear on out for the test
    // to find it.
    return {status, out.str()};
}

// The superuser writes to any folder: a case that needs a folder the player may not write
// runs the player in a child process as the user nobody, which hands back its status and
// what it printed through a pipe.
StartUp StartAsNobody(const std::vector<std::string>& args) {
    int ends[2];
    if (::pipe(ends) != 0) return {-1, "no pipe"};
    const pid_t child = ::fork();
    // The child leaves by _exit, which runs no destructors: the copies it inherited of the test's
    // objects, the temporary folder among them, must not clean up under the parent.
    if (child == 0) {
        ::close(ends[0]);
        // Stays 98 if the rights cannot be given up, which the expected status of 1 then shows as
        // a failure.
        int status = 98;
        // The group has to go first, because after setuid the process may no longer change it.
        if (::setgid(65534) == 0 && ::setuid(65534) == 0) {
            const StartUp run = Start(args);
            status = run.status;
            (void)!::write(ends[1], run.out.data(), run.out.size());
        }
        ::_exit(status);
    }
    ::close(ends[1]);
    // The status remains -1 when fork fails or the child ends by a signal, so neither can pass for
    // an exit of the player.
    StartUp run{-1, {}};
    char chunk[4096];
    // The pipe is drained before waitpid, or a child with more output than the pipe holds would
    // block in write while the parent waits for it. The loop ends because the parent has closed
    // its own writing end, so the child's exit brings end of file.
    for (ssize_t got; (got = ::read(ends[0], chunk, sizeof chunk)) > 0;) run.out.append(chunk, static_cast<std::size_t>(got));
    ::close(ends[0]);
    int status = 0;
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)) run.status = WEXITSTATUS(status);
    return run;
}

class UnusableDataFolderTest : public ::testing::TestWithParam<Unusable> {};

TEST_P(UnusableDataFolderTest, StartUpStopsNonZeroWithTheReason) {
    const Unusable& c = GetParam();
    const bool asNobody = c.needsNonRoot && ::geteuid() == 0;
    testing_support::TempFolder scratch("escape-unusable");
    // Lets the user nobody pass through the temporary folder to reach the case's path.
    fs::permissions(scratch.Path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    std::shared_ptr<void> held;
    const fs::path data = c.make(scratch.Path(), held);
    std::string reason = c.reason;
    // Each reason in the table has one placeholder. A reason without it would make find return
    // npos and replace throw.
    reason.replace(reason.find("{}"), 2, data.string());

    testing_support::LogCapture logs;
    logs.Expect(reason);
    logs.Expect("cannot be created");  // what --data names exists and is no folder
    // With a frame limit, a start that is not refused ends after five frames instead of playing
    // on.
    const std::vector<std::string> args{"escape", "--content", testing_support::DemoContent().string(), "--data", data.string(),
                                        "--headless", "--frames", "5"};
    const StartUp run = asNobody ? StartAsNobody(args) : Start(args);
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_NE(run.out.find("escape: start-up failed: NBSaveData: " + reason), std::string::npos) << run.out;
    EXPECT_EQ(logs.Count("holds no record"), 0) << "nothing was read, so nothing is said of what the files hold";
    std::error_code ec;
    if (c.needsNonRoot) fs::permissions(data, fs::perms::owner_all, fs::perm_options::add, ec);  // so that it can be removed
}

INSTANTIATE_TEST_SUITE_P(Folders, UnusableDataFolderTest, ::testing::ValuesIn(kUnusable),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
