#pragma once

#include "app/game.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <optional>

struct SaveData;

// What one measurement found, by name.
using Figures = std::map<std::string, double>;

// A process holds one run of the game, so each measurement forks one of its own and hands back what it found. When
// that process fails, the benchmark is skipped with the reason and the figures are empty.
Figures InOwnProcess(benchmark::State& state, const std::function<Figures()>& measure);

// The whole game from a folder of tests/saves, in a temporary data folder, ready for its first frame. The clock starts
// at the tests' date and runs with the engine's. `edit` changes the stored main document first.
class GameRun {
public:
    explicit GameRun(const std::string& save, const std::function<void(SaveData&)>& edit = nullptr);
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;
    ~GameRun();

    // Sixty a second, until the field plays, or throws after a minute.
    static void PlayToField();

private:
    std::filesystem::path folder;
    std::optional<Game> game;
};

// The process's resident memory, and the processor time it has used, in seconds.
double ResidentMegabytes();
double ProcessorSeconds();

// A shared machine makes single runs noisy: each measurement is one run in its own process, repeated, and the best run
// is reported beside the median.
void BestOfRuns(benchmark::internal::Benchmark* benchmark);
