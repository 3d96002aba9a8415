#include "engine/engine.h"
#include "engine/scene/layout.h"
#include "game_run.h"
#include "support/frames.h"
#include "ui/popups/popup_system.h"
#include "ui/popups/prefabs_of_popups_manager.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <numeric>
#include <vector>

namespace {

// A popup's layout is read as the game starts, and it is spawned when the player taps its button, by when the game has
// run for minutes and the layout's attributes have long left the processor's caches. To make a spawn as cold as that,
// a buffer of twice the last-level cache, and at least 64 MB, is written a byte every cache line before it: that
// pushes nearly all that the game had out of every level of the caches, and its address translations with it. Spawned
// again after such a flush, the popups take about as long as at their first spawn, 22 ms for all against 23, where
// spawned warm they take 10.
class CacheFlusher {
public:
    CacheFlusher() {
        const long lastLevel = std::max({sysconf(_SC_LEVEL3_CACHE_SIZE), sysconf(_SC_LEVEL2_CACHE_SIZE), 0L});
        buffer.resize(std::max<size_t>(size_t(64) << 20, 2 * static_cast<size_t>(lastLevel)));
    }

    void Flush() {
        for (size_t at = 0; at < buffer.size(); at += 64)
            ++buffer[at];
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }

private:
    std::vector<uint8_t> buffer;
};

double SecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A spawn and the end of what it made, in seconds. Apart, so that callgrind can count its instructions alone.
[[gnu::noinline]] double ColdSpawn(const Layout& popup, Node& parent) {
    const auto start = std::chrono::steady_clock::now();
    popup.Spawn(&parent)->Destroy();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::ranges::nth_element(values, values.begin() + static_cast<ptrdiff_t>(values.size() / 2));
    return values[values.size() / 2];
}

// Each popup's first spawn in a late game that plays, as its controller spawns it, creation hooks included, with the
// caches emptied before it; and then again at once, warm, which tells how much of a cold spawn is the wait for memory.
// The total of the cold ones is the figure, beside the median popup's and the slowest. On a busy machine, callgrind
// gives a steadier count of their instructions: valgrind --tool=callgrind --toggle-collect='*ColdSpawn*'.
void FirstSpawnOfEachPopup(benchmark::State& state) {
    for (auto _ : state) {
        const Figures figures = InOwnProcess(state, [] {
            const GameRun run("late");
            GameRun::PlayToField();
            PlaySeconds(1);
            std::vector<Layout> popups = PrefabsOfPopupsManager::AllPrefabs();
            std::ranges::sort(popups, {}, &Layout::Name);
            Node& parent = *PopupSystem::Instance().GetPopupsParent();
            CacheFlusher flusher;
            std::vector<double> cold;
            std::vector<double> warm;
            for (const Layout& popup : popups) {
                flusher.Flush();
                cold.push_back(ColdSpawn(popup, parent));
                warm.push_back(SecondsOf([&] { popup.Spawn(&parent)->Destroy(); }));
                Engine::Step(1.0 / 60);
            }
            return Figures{{"cold", std::accumulate(cold.begin(), cold.end(), 0.0)},
                           {"warm", std::accumulate(warm.begin(), warm.end(), 0.0)},
                           {"median", Median(cold)},
                           {"slowest", std::ranges::max(cold)},
                           {"popups", static_cast<double>(popups.size())}};
        });
        if (figures.empty())
            break;
        state.SetIterationTime(figures.at("cold"));
        state.counters["cold_ms"] = figures.at("cold") * 1e3;
        state.counters["warm_ms"] = figures.at("warm") * 1e3;
        state.counters["median_cold_us"] = figures.at("median") * 1e6;
        state.counters["slowest_cold_us"] = figures.at("slowest") * 1e6;
        state.counters["popups"] = figures.at("popups");
    }
}

} // namespace

BENCHMARK(FirstSpawnOfEachPopup)->Apply(BestOfRuns)->Repetitions(7);
