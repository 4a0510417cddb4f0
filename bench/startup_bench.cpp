// Start-up benchmarks: every iteration starts a program as a GM would and
// waits for it to end.
//
//   BM_CliVersion        brelox-cli --version: loading and starting alone
//   BM_CliSeason         brelox-cli adjudicate on a fresh copy of the demo
//                        game (the copy is made outside the timing)
//   BM_MinimalWindow     a Qt Widgets program showing a main window with a
//                        line of text (see minimal_window.cpp),
//                        from exec to its first idle event loop
//   BM_DesktopStart      the desktop program, the same way (its own folder,
//                        no game, no splash screen: "-S")
//   BM_DesktopWithGame   the desktop program opening the demo game given on
//                        its command line
//   BM_DesktopOverFloor  the desktop program's start ("-S") and the minimal
//                        window's in turns: the ratio of the two
//
// The Qt programs run on the offscreen platform and quit at their first idle
// event loop (BRELOX_QUIT_WHEN_IDLE).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "temp_folder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using brelox::bench::TempFolder;

// Runs the program with `args` and extra environment entries, output
// discarded; its exit status, or -1 when it could not be started.
int run(const std::string& program, const std::vector<std::string>& args,
        const std::vector<std::string>& env = {}) {
    std::vector<std::string> argStore = {program};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envStore(env);
    for (char** e = environ; *e != nullptr; ++e) envStore.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& e : envStore) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int started =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// A fresh copy of the demo game in `folder`; false when it cannot be made.
bool freshDemo(const std::string& folder) {
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder, ec);
    fs::copy(fs::path(BRELOX_SOURCE_DIR) / "examples" / "DEMO", folder, fs::copy_options::recursive,
             ec);
    return !ec;
}

void timeRuns(benchmark::State& state, const std::string& program,
              const std::vector<std::string>& args, const std::vector<std::string>& env) {
    for (auto _ : state) {
        if (run(program, args, env) != 0) {
            state.SkipWithError((program + " failed").c_str());
            return;
        }
    }
}

const std::vector<std::string> kQtEnv = {"QT_QPA_PLATFORM=offscreen", "BRELOX_QUIT_WHEN_IDLE=1"};

void BM_CliVersion(benchmark::State& state) { timeRuns(state, BRELOX_CLI, {"--version"}, {}); }
BENCHMARK(BM_CliVersion)->Unit(benchmark::kMicrosecond);

void BM_CliSeason(benchmark::State& state) {
    TempFolder folder;
    const std::string game = folder.path + "/game";
    for (auto _ : state) {
        state.PauseTiming();
        const bool copied = freshDemo(game);
        state.ResumeTiming();
        if (!copied || run(BRELOX_CLI, {"adjudicate", game + "/DEMO.GMF"}, {}) != 0) {
            state.SkipWithError("the season was not adjudicated");
            return;
        }
    }
}
BENCHMARK(BM_CliSeason)->Unit(benchmark::kMicrosecond);

void BM_MinimalWindow(benchmark::State& state) {
    timeRuns(state, BRELOX_MINIMAL_WINDOW, {}, kQtEnv);
}
BENCHMARK(BM_MinimalWindow)->Unit(benchmark::kMicrosecond);

// Fills `folder` with the shipped files, as a first start finds them, and
// returns the desktop program's environment for it; empty when the files
// cannot be copied.
std::vector<std::string> desktopEnvironment(const TempFolder& folder) {
    std::error_code ec;
    fs::copy(fs::path(BRELOX_SOURCE_DIR) / "data", folder.path, ec);
    if (ec) return {};
    std::vector<std::string> env = kQtEnv;
    env.push_back("BRELOX_DIR=" + folder.path);
    return env;
}

// The desktop program in a folder of its own holding the shipped files.
void desktop(benchmark::State& state, bool withGame) {
    TempFolder folder;
    const std::vector<std::string> env = desktopEnvironment(folder);
    if (env.empty() || (withGame && !freshDemo(folder.path + "/game"))) {
        state.SkipWithError("the program's files or the demo game cannot be copied");
        return;
    }
    std::vector<std::string> args = {"-S"};  // without the splash screen
    if (withGame) args.push_back(folder.path + "/game/DEMO.GMF");
    timeRuns(state, BRELOX_DESKTOP, args, env);
}

// The desktop program's start over the floor's, the two run in turns so that
// both see the same machine (timings on a shared machine drift by a fifth
// within a minute). Times the desktop program; counts the floor's time and
// the ratio.
void BM_DesktopOverFloor(benchmark::State& state) {
    TempFolder folder;
    const std::vector<std::string> env = desktopEnvironment(folder);
    if (env.empty()) {
        state.SkipWithError("the program's files cannot be copied");
        return;
    }
    using Clock = std::chrono::steady_clock;
    double floorSeconds = 0;
    double desktopSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const int floorStatus = run(BRELOX_MINIMAL_WINDOW, {}, kQtEnv);
        const auto t1 = Clock::now();
        const int desktopStatus = run(BRELOX_DESKTOP, {"-S"}, env);
        const auto t2 = Clock::now();
        if (floorStatus != 0 || desktopStatus != 0) {
            state.SkipWithError("a program failed");
            return;
        }
        floorSeconds += std::chrono::duration<double>(t1 - t0).count();
        desktopSeconds += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    state.counters["floor_ms"] =
        benchmark::Counter(floorSeconds * 1000, benchmark::Counter::kAvgIterations);
    if (floorSeconds > 0) state.counters["ratio"] = desktopSeconds / floorSeconds;
}
BENCHMARK(BM_DesktopOverFloor)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_DesktopStart(benchmark::State& state) { desktop(state, false); }
BENCHMARK(BM_DesktopStart)->Unit(benchmark::kMicrosecond);
void BM_DesktopWithGame(benchmark::State& state) { desktop(state, true); }
BENCHMARK(BM_DesktopWithGame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
