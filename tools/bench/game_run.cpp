/*
 * Runs measurements of the game in forked processes and supplies the game they measure.
 * InOwnProcess forks, lets the child measure, and reads the figures back through a pipe as lines
 * of a name and a value. Inside the child, a GameRun sets up a temporary data folder from a stored
 * save, PlayToField steps the engine until the field is active, and the destructor clears the
 * folder away. The remaining functions read the process's memory and processor time and set how
 * benchmarks repeat.
 */
#include "game_run.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "field/loop/main_game_controller.h"
#include "player_data/constants.h"
#include "player_data/records/save_data.h"
#include "player_data/saving/plain_documents.h"
#include "player_data/saving/save_controller.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

// The tests' date, which the saves of tests/saves are written for: 2 March 2027, 12:00 UTC.
constexpr double date = 1803988800;

void Send(int pipe, const std::string& text) {
    // One write may take only part of the text, so the rest is sent from where it stopped.
    for (size_t sent = 0; sent < text.size();) {
        const ssize_t written = write(pipe, text.data() + sent, text.size() - sent);
        if (written <= 0)
            return;
        sent += static_cast<size_t>(written);
    }
}

std::string ReceiveAll(int pipe) {
    std::string text;
    char buffer[4096];
    // Ends when every writing end of the pipe is closed, not when the data pauses.
    for (ssize_t read; (read = ::read(pipe, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(read));
    return text;
}

} // namespace

Figures InOwnProcess(benchmark::State& state, const std::function<Figures()>& measure) {
    int ends[2];
    if (pipe(ends) != 0) {
        state.SkipWithError("No pipe");
        return {};
    }
    // Output still in the buffers would be copied into the child and could appear twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        Log::SetTerminalLevel(LogLevel::Error);
        int status = 0;
        try {
            // The measurement finishes before the first figure is sent, so one that throws sends
            // only its "!" line.
            for (const auto& [name, value] : measure())
                Send(ends[1], fmt::format("{} {}\n", name, value));
        } catch (const std::exception& error) {
            Send(ends[1], fmt::format("! {}\n", error.what()));
            status = 1;
        }
        // Leaves without running the exit handlers and static destructors inherited from the
        // parent.
        _exit(status);
    }
    // While the parent held this end open, ReceiveAll would never see the end of the data.
    close(ends[1]);
    // Read before waiting: a child blocked on a full pipe would never exit.
    std::istringstream lines(ReceiveAll(ends[0]));
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);

    Figures figures;
    // Stands when the child is killed before it can send a reason.
    std::string failure = "The measuring process died";
    // Names are read up to white space, so a figure's name must not contain any.
    for (std::string name; lines >> name;) {
        if (name == "!")
            std::getline(lines >> std::ws, failure);
        else
            lines >> figures[name];
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        state.SkipWithError(failure.c_str());
        return {};
    }
    return figures;
}

// The process id in the folder's name keeps runs in different processes apart.
GameRun::GameRun(const std::string& save, const std::function<void(SaveData&)>& edit)
    : folder(std::filesystem::temp_directory_path() / fmt::format("glimmerfen-bench-{}", getpid())) {
    const ServiceOptions options{
        .dataFolder = folder, .clock = [] { return date + Time::Real(); }, .locale = "en_US", .headless = true};
    game.emplace(options, [&] {
        PlainDocuments::Import(GLIMMERFEN_SAVES "/" + save);
        if (edit) {
            // The edit works on the document as imported, and the result is stored back under the
            // same key.
            SaveData document = SaveController::LoadPrefData<SaveData>(Constants::PrefsSaveKey).value();
            edit(document);
            SaveController::SavePrefData(Constants::PrefsSaveKey, document);
        }
    });
}

GameRun::~GameRun() {
    // The game goes first, since its data folder is about to be deleted. The error code keeps a
    // failed removal from throwing out of the destructor.
    game.reset();
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}

void GameRun::PlayToField() {
    // Bundles are read beside the game, in real time, which frames on a virtual clock would outrun.
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; !MainGameController::IsGameActive(); ++frame) {
        // Both limits must be passed: 3600 frames, a minute of game time, can go by in far less
        // real time while bundles are still being read.
        if (frame > 3600 && std::chrono::steady_clock::now() - start > std::chrono::seconds(30))
            throw std::runtime_error("The field never came up");
        Engine::Step(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The value is in kilobytes, so 204800 gives 200. Without such a line the result is 0.
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

double ProcessorSeconds() {
    // Counts all threads of the process, so it can grow faster than real time.
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
}

void BestOfRuns(benchmark::internal::Benchmark* benchmark) {
    // With manual time, each benchmark must report its own time through SetIterationTime. A unit
    // set after this call replaces the milliseconds.
    benchmark->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);
    benchmark->ComputeStatistics("best", [](const std::vector<double>& runs) { return std::ranges::min(runs); });
}
