#include "game_run.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

namespace {

// An hour of the playtest's sensible player, from a new game, as a player who pays nothing. At most 18 s.
void AnHourOfAutoplay(benchmark::State& state) {
    const auto playtest = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "glimmerfen-playtest";
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        FILE* script = popen(playtest.c_str(), "w");
        if (!script || std::fputs("autoplay 3600\n", script) < 0 || pclose(script) != 0) {
            state.SkipWithError("The playtest failed");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

} // namespace

BENCHMARK(AnHourOfAutoplay)->Apply(BestOfRuns)->Unit(benchmark::kSecond);
