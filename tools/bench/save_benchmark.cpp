/*
 * Imports a late game's save into a temporary data folder, loads it and then saves it 300 times in
 * a row under one clock. The total seconds and the size of the save come back as figures, from
 * which the benchmark reports the time of one save and a counter.
 */
#include "game_data/bundles/resources_manager.h"
#include "game_data/tables/load_balance.h"
#include "game_run.h"
#include "platform/services.h"
#include "player_data/player_data.h"
#include "player_data/saving/plain_documents.h"
#include "player_data/saving/save_controller.h"

#include <chrono>
#include <unistd.h>

namespace {

// One whole save, from the records to the disk. It runs every three seconds inside a frame, and may take 4 ms of it.
void SaveLateGame(benchmark::State& state) {
    constexpr int saves = 300;
    for (auto _ : state) {
        const Figures figures = InOwnProcess(state, [] {
            const auto folder =
                std::filesystem::temp_directory_path() / ("glimmerfen-bench-" + std::to_string(getpid()));
            Figures figures;
            {
                // The inner scope ends the services before their data folder is deleted below.
                const Services services({.dataFolder = folder, .headless = true});
                PlainDocuments::Import(GLIMMERFEN_SAVES "/late");
                ResourcesManager::Init();
                LoadBalance::Create();
                if (!PlayerData::LoadSaves() || !PlayerData::Init())
                    throw std::runtime_error("The late game did not load");
                const auto start = std::chrono::steady_clock::now();
                for (int save = 0; save < saves; ++save)
                    PlayerData::Save();
                // Read before the save's bytes are asked for, so that neither this nor the loading
                // above is timed.
                figures["seconds"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                figures["json_bytes"] = static_cast<double>(SaveController::GetSaveBytes().size());
                PlayerData::Destroy();
            }
            std::filesystem::remove_all(folder);
            return figures;
        });
        if (figures.empty())
            break;
        // The mean of one save: 0.6 s for all 300 gives 0.002 s, half of the 4 ms allowed.
        state.SetIterationTime(figures.at("seconds") / saves);
        state.counters["json_bytes"] = figures.at("json_bytes");
    }
}

} // namespace

BENCHMARK(SaveLateGame)->Apply(BestOfRuns);
