#include "game_data/bundles/resources_manager.h"
#include "game_data/tables/load_balance.h"
#include "platform/services.h"
#include "player_data/player_data.h"
#include "player_data/saving/plain_documents.h"
#include "player_data/saving/save_controller.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

// One whole save, from the records to the disk. It runs every three seconds inside a frame, and may take 4 ms of it.
void SaveLateGame(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / ("glimmerfen-bench-" + std::to_string(getpid()));
    {
        const Services services({.dataFolder = folder, .headless = true});
        PlainDocuments::Import(GLIMMERFEN_SAVES "/late");
        ResourcesManager::Init();
        LoadBalance::Create();
        if (!PlayerData::LoadSaves() || !PlayerData::Init())
            state.SkipWithError("The late game did not load");

        for (auto _ : state)
            PlayerData::Save();
        state.counters["json_bytes"] = static_cast<double>(SaveController::GetSaveBytes().size());
        PlayerData::Destroy();
    }
    std::filesystem::remove_all(folder);
}

} // namespace

BENCHMARK(SaveLateGame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(300);
