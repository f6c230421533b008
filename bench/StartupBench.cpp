// Start-up of FR2001 and FR2001QFL, each started as a process and timed from
// the start to its first window shown and painted, against a bare Qt main
// window started the same way in the same run. All three run on Qt's
// offscreen display with a probe plugin that reports the moment (see
// startup/FirstWindowProbe.cpp), and in folders of their own, so a running
// FR2001 of the user is neither disturbed nor found. "vs_bare_window" is the
// ratio of the processes' CPU time (aims: FR2001 within 1.5, FR2001QFL within
// 1.3), "vs_bare_window_wall" that of the time on the clock.
#include "RatioTimer.h"

#include <benchmark/benchmark.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int ProbeFd = 3;
constexpr int PatienceMs = 60000;

// Variables the runs set for themselves; the inherited ones are dropped.
const char* const OwnVariables[] = {"QT_QPA_PLATFORM", "QT_PLUGIN_PATH", "QT_QPA_GENERIC_PLUGINS",
                                    "FIRST_WINDOW_FD", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME",
                                    "XDG_CACHE_HOME", "ASAN_OPTIONS"};

bool IsOwnVariable(const char* entry) {
  for (const char* name : OwnVariables) {
    const std::size_t length = std::strlen(name);
    if (std::strncmp(entry, name, length) == 0 && entry[length] == '=') return true;
  }
  return false;
}

[[noreturn]] void Fail(const std::string& what, int error = 0) {
  throw std::runtime_error(what + (error ? std::string(": ") + std::strerror(error) : ""));
}

// A scratch folder for the runs' user folders, gone at the end.
class TScratchFolder {
public:
  TScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "startup_bench.XXXXXX").string();
    if (!mkdtemp(pattern.data())) Fail("cannot make a scratch folder", errno);
    Path = pattern;
  }
  ~TScratchFolder() { std::filesystem::remove_all(Path); }
  TScratchFolder(const TScratchFolder&) = delete;
  TScratchFolder& operator=(const TScratchFolder&) = delete;
  std::filesystem::path Path;
};

// One start of a program: spawned with the probe, timed until the probe
// reports, then ended.
class TStart {
public:
  TStart(const std::string& program, const std::filesystem::path& folder) {
    const std::filesystem::path runtime = folder / "runtime";
    std::filesystem::remove_all(runtime);  // no lock of an earlier start
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    Environment = {"QT_QPA_PLATFORM=offscreen",
                   "QT_PLUGIN_PATH=" PROBE_PLUGIN_DIR,
                   "QT_QPA_GENERIC_PLUGINS=firstwindowprobe",
                   "FIRST_WINDOW_FD=" + std::to_string(ProbeFd),
                   "XDG_RUNTIME_DIR=" + runtime.string(),
                   "XDG_CONFIG_HOME=" + (folder / "config").string(),
                   "XDG_CACHE_HOME=" + (folder / "cache").string(),
                   "ASAN_OPTIONS=detect_leaks=0"};
    for (char** entry = environ; *entry; ++entry)
      if (!IsOwnVariable(*entry)) Environment.emplace_back(*entry);
    Program = program;
  }

  TTiming Run() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) Fail("cannot make a pipe", errno);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], ProbeFd);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv{Program.data(), nullptr};
    std::vector<char*> envp;
    for (std::string& entry : Environment) envp.push_back(entry.data());
    envp.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, Program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (spawned != 0) {
      close(ends[0]);
      Fail("cannot start " + Program, spawned);
    }
    double cpu = 0;
    const bool reported = ReadReport(ends[0], cpu);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    close(ends[0]);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    if (!reported) Fail(Program + " showed no window");
    return {cpu, wall};
  }

private:
  static bool ReadReport(int fd, double& cpu) {
    pollfd wait{fd, POLLIN, 0};
    if (poll(&wait, 1, PatienceMs) != 1) return false;
    return read(fd, &cpu, sizeof cpu) == sizeof cpu;
  }

  std::string Program;
  std::vector<std::string> Environment;
};

void Compare(benchmark::State& state, const std::string& program) {
  try {
    const TScratchFolder folder;
    TStart bare(BARE_WINDOW_PATH, folder.Path);
    TStart start(program, folder.Path);
    bare.Run();  // the disk cache warmed for both
    start.Run();
    ReportRatios(state, "vs_bare_window", [&] { return bare.Run(); }, [&] { return start.Run(); });
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
  }
}

// The programs of this build, or those of another build folder given as
// "--programs=FOLDER" (to compare two builds on the same machine).
std::string ProgramFolder = PROGRAM_FOLDER;

void StartFR2001(benchmark::State& state) {
  Compare(state, (ProgramFolder + "/FR2001").c_str());
}

void StartFR2001QFL(benchmark::State& state) {
  Compare(state, (ProgramFolder + "/FR2001QFL").c_str());
}

}  // namespace

BENCHMARK(StartFR2001)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();
BENCHMARK(StartFR2001QFL)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const std::string option = "--programs=";
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]).rfind(option, 0) != 0) {
      std::cerr << "unknown argument " << argv[i] << "\n";
      return 1;
    }
    ProgramFolder = argv[i] + option.size();
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
