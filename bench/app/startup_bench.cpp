// Start-up of the whole system on the demo content, headless.
//
// BM_PlayerStartUpToFirstFrame runs the player itself (`escape --headless --frames 1`, a
// fresh data folder each time: a first start, which writes the new game's save) from the
// spawn to its end, and two empty programs in the same loop, turn about, so that the
// ratios come from one run: loading the program and its libraries, reading the settings,
// installing every subsystem, the director's start-up, the first scene and frame, and the
// way out. BM_PlayerRestartToFirstFrame is the same with the data folder a first start
// left, as every later start finds it. The empty programs are the same do-nothing source
// linked twice: with the C library only, and with the C++ library (and the maths and GCC
// support libraries it brings) loaded as well, as any C++ program has them; `ratio` is
// over the first, `ratio_to_cxx` over the second. Peak memory is each program's
// high-water mark of resident memory, from one more run of each.
//
// BM_StartUpToFirstFrame is the part of it inside the process, repeated in this one.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "EscapeSystem.h"
#include "SandboxTypes.h"
#include "engine/Engine.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Log.h"

extern char** environ;

namespace {

// A program's command line as exec wants it.
class Argv {
public:
    explicit Argv(const std::vector<std::string>& command) {
        for (const std::string& arg : command) m_Pointers.push_back(const_cast<char*>(arg.c_str()));
        m_Pointers.push_back(nullptr);
    }
    char* const* Get() const { return m_Pointers.data(); }

private:
    std::vector<char*> m_Pointers;
};

// Runs a program to its end with its output thrown away; the wall time from the spawn to
// the end, or a negative time when it could not be run or failed.
double SecondsToRun(const std::vector<std::string>& command) {
    const Argv argv(command);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int error = posix_spawn(&child, argv.Get()[0], &actions, nullptr, argv.Get(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (error != 0 || waitpid(child, &status, 0) != child) return -1;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The high-water mark of a run's resident memory, in megabytes, read from the process as
// it exits (it is traced and stopped there, its memory still whole). What the kernel
// reports for an ended child would not do: it counts the memory of the parent it was
// spawned from. Negative when it cannot be measured.
double PeakMegabytes(const std::vector<std::string>& command) {
    const Argv argv(command);
    const pid_t child = fork();
    if (child == 0) {
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execv(argv.Get()[0], argv.Get());
        _exit(127);
    }
    double peak = -1;
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) return peak;  // stopped at the exec
    ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL);
    ptrace(PTRACE_CONT, child, nullptr, nullptr);
    while (waitpid(child, &status, 0) == child && WIFSTOPPED(status)) {
        int signal = WSTOPSIG(status);
        if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
            std::ifstream file("/proc/" + std::to_string(child) + "/status");
            for (std::string line; std::getline(file, line);) {
                if (line.rfind("VmHWM:", 0) == 0) peak = std::stod(line.substr(6)) / 1024.0;  // "VmHWM:  8123 kB"
            }
            signal = 0;
        }
        ptrace(PTRACE_CONT, child, nullptr, signal);
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? peak : -1;
}

// Times the player against both empty programs; a first start each time, or a start
// from the data folder of a first one.
void TimePlayerStart(benchmark::State& state, bool firstStart) {
    const auto data = std::filesystem::temp_directory_path() / "escape-bench-player-startup";
    const std::vector<std::string> player{ESCAPE_PLAYER, "--headless", "--frames", "1", "--content", ESCAPE_DEMO_CONTENT,
                                          "--data", data.string()};
    const std::vector<std::string> empty{ESCAPE_EMPTY_PROGRAM};
    const std::vector<std::string> emptyCxx{ESCAPE_EMPTY_CXX_PROGRAM};
    std::filesystem::remove_all(data);
    if (!firstStart && SecondsToRun(player) < 0) {
        state.SkipWithError("the player failed (run it by hand to see why)");
        return;
    }
    double playerSeconds = 0, emptySeconds = 0, emptyCxxSeconds = 0;
    for (auto _ : state) {
        if (firstStart) std::filesystem::remove_all(data);
        const double baseline = SecondsToRun(empty);
        const double cxxBaseline = SecondsToRun(emptyCxx);
        const double run = SecondsToRun(player);
        if (run < 0 || baseline < 0 || cxxBaseline < 0) {
            state.SkipWithError(run < 0 ? "the player failed (run it by hand to see why)" : "an empty program failed");
            return;
        }
        state.SetIterationTime(run);
        playerSeconds += run;
        emptySeconds += baseline;
        emptyCxxSeconds += cxxBaseline;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["player_ms"] = playerSeconds / runs * 1e3;
    state.counters["empty_program_ms"] = emptySeconds / runs * 1e3;
    state.counters["empty_cxx_program_ms"] = emptyCxxSeconds / runs * 1e3;
    state.counters["ratio"] = playerSeconds / emptySeconds;
    state.counters["ratio_to_cxx"] = playerSeconds / emptyCxxSeconds;
    if (firstStart) std::filesystem::remove_all(data);
    state.counters["player_peak_MB"] = PeakMegabytes(player);
    state.counters["empty_program_peak_MB"] = PeakMegabytes(empty);
    state.counters["empty_cxx_program_peak_MB"] = PeakMegabytes(emptyCxx);
    std::filesystem::remove_all(data);
}

void BM_PlayerStartUpToFirstFrame(benchmark::State& state) { TimePlayerStart(state, true); }
void BM_PlayerRestartToFirstFrame(benchmark::State& state) { TimePlayerStart(state, false); }

void BM_StartUpToFirstFrame(benchmark::State& state) {
    // The data folder is a fresh one per run; diagnostics would show a broken demo.
    const auto data = std::filesystem::temp_directory_path() / "escape-bench-startup";
    escape_player::RegisterSandboxTypes();
    int diagnostics = 0;
    engine::Log::SetSink([&](const engine::LogRecord& record) {
        if (record.channel == engine::LogChannel::Diagnostic && record.level != engine::LogLevel::Info) ++diagnostics;
    });
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        engine::HeadlessBackend backend;
        engine::EngineOptions options;
        options.contentRoot = ESCAPE_DEMO_CONTENT;
        options.persistentDataPath = data;
        auto game = engine::Engine::Create(options, backend);
        escape_system::InstallEscapeSystem(*game);
        game->GetRuntime().Boot();
        game->GetRuntime().Frame();
        benchmark::DoNotOptimize(game.get());
    }
    engine::Log::SetSink({});
    std::filesystem::remove_all(data);
    state.counters["diagnostics"] = diagnostics;
}

}  // namespace

BENCHMARK(BM_PlayerStartUpToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayerRestartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
