// The player killed while it saves, again and again: a child process runs the demo game on
// one data folder and writes its progress as fast as it can, reporting each write the game
// saw complete; the test kills it at a random moment, then reads the folder as the next
// start would. Nothing is shut down, flushed or told: SIGKILL is what a phone's task
// killer and a flat battery do.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "DemoGameFixture.h"
#include "EscapeSystem.h"
#include "drive/SaveRecord.h"
#include "game/QCatPuzzleGame.h"
#include "game/QGameSaveDataManager.h"
#include "support/Harness.h"
#include "support/TempFolder.h"

namespace {
namespace fs = std::filesystem;

constexpr int kKills = 40;

// The child: the game on `data`, writing its progress (the walkthrough index, one more each
// time) for ever, each completed write's index sent down `report`. It never returns.
[[noreturn]] void SaveUntilKilled(const fs::path& data, int report) {
    testing_support::Harness harness(testing_support::HarnessOptions{
        .content = testing_support::DemoContent(), .data = data, .install = escape_system::InstallEscapeSystem});
    harness.Step();
    Qiro::QCatPuzzleGame* game = Qiro::QCatPuzzleGame::Instance();
    if (!game) _exit(3);
    Qiro::QGameSaveDataManager& saves = game->GetQGameSaveDataManager();
    for (int index = saves.GetAnswerData().index + 1;; ++index) {
        saves.GetAnswerData().index = index;
        if (saves.SaveData() && write(report, &index, sizeof index) != sizeof index) _exit(4);
    }
}

// The last index the child reported before it died (0 for none).
int LastReported(int report) {
    int last = 0, index = 0;
    while (read(report, &index, sizeof index) == sizeof index) last = index;
    return last;
}

TEST(SaveKill, AKilledWriteNeverLeavesAnUnreadableOrOlderProgress) {
    const testing_support::TempFolder data{"escape-kill"};
    std::mt19937 random(20270104);
    std::uniform_int_distribution<int> writesFirst(1, 40);
    std::uniform_int_distribution<int> microseconds(0, 3000);
    int completed = 0;
    for (int round = 0; round < kKills; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            SaveUntilKilled(data.Path(), pipeEnds[1]);
        }
        close(pipeEnds[1]);
        // A random number of writes in, then a random moment later: mostly in the middle of one.
        int index = 0;
        for (int seen = writesFirst(random); seen > 0 && read(pipeEnds[0], &index, sizeof index) == sizeof index; --seen) {
            completed = std::max(completed, index);
        }
        usleep(static_cast<useconds_t>(microseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the game stopped by itself (status " << WEXITSTATUS(status) << ") at kill " << round;
        completed = std::max(completed, LastReported(pipeEnds[0]));
        close(pipeEnds[0]);
        ASSERT_GT(completed, 0) << "no write completed before kill " << round;

        const auto record = escape_drive::SaveRecord::Read(data.Path(), "UserData.Qiro", demo_test::kDemoKey);
        ASSERT_TRUE(record) << "after kill " << round << ": " << record.Message();
        const auto saved = record->At("answerData.index");
        ASSERT_TRUE(saved) << saved.Message();
        ASSERT_GE(saved->get<int>(), completed) << "after kill " << round << " the progress is older than the last completed write";
        EXPECT_FALSE(fs::exists(data.Path() / "UserData.Qiro.corrupt")) << "the next start found nothing to set aside";
    }
}

}  // namespace
