#include "engine/core/routine.h"
#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "engine/render/painter.h"
#include "engine/render/window.h"
#include "field/loop/main_game_controller.h"
#include "game_run.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Where there is no display, the window is drawn in memory, as in the tests. That driver cannot wait for events, and
// polls for them while the window is hidden, so run the benchmark on a display (a virtual one will do) for that figure.
void ChooseDisplay() {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
}

void HideEveryWindow() {
    for (Uint32 id = 1; id < 16; ++id) {
        if (SDL_Window* window = SDL_GetWindowFromID(id))
            SDL_HideWindow(window);
    }
}

// Once the field plays: what the game holds after ten seconds more, then the processor time that ten seconds with the
// window hidden take, which is what a minimised window costs.
Routine Observe(Clock::time_point start, Figures* figures, std::jthread* timer) {
    co_await Until(MainGameController::IsGameActive);
    (*figures)["launch"] = SecondsSince(start);
    co_await RealSeconds(10);
    (*figures)["memory"] = ResidentMegabytes();
    SDL_Point size{};
    SDL_GetWindowSize(SDL_GetWindowFromID(1), &size.x, &size.y);
    (*figures)["width"] = size.x;
    (*figures)["height"] = size.y;
    HideEveryWindow();
    *timer = std::jthread([figures] {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        const double used = ProcessorSeconds();
        std::this_thread::sleep_for(std::chrono::seconds(10));
        (*figures)["hidden"] = (ProcessorSeconds() - used) / 10;
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    });
}

// The game in a window, for a returning player: from the start of the process to a field that plays, at most 2 s;
// memory beyond what a bare window of the same size takes, which the desktop may have made smaller than the game
// asked for; and at most 1 % of a core while minimised.
void ReturningPlayerInAWindow(benchmark::State& state) {
    for (auto _ : state) {
        const Figures game = InOwnProcess(state, [] {
            ChooseDisplay();
            const Clock::time_point start = Clock::now();
            Figures figures;
            std::jthread timer;
            const GameRun run("late");
            Routines::Start(Application(), Observe(start, &figures, &timer));
            Window::Run("Glimmerfen", Display::referenceSize, Sprite("app/icon"));
            return figures;
        });
        if (game.size() < 5)
            break;
        const Figures bare = InOwnProcess(state, [&game] {
            ChooseDisplay();
            SDL_Window* window = Device::OpenWindow("Glimmerfen");
            SDL_SetWindowSize(window, static_cast<int>(game.at("width")), static_cast<int>(game.at("height")));
            SDL_ShowWindow(window);
            Painter painter;
            painter.Begin(Display::Size());
            painter.Show(Color::Hex(0), Color::Hex(0));
            std::this_thread::sleep_for(std::chrono::seconds(1));
            return Figures{{"memory", ResidentMegabytes()}};
        });
        if (bare.empty())
            break;
        state.SetIterationTime(game.at("launch"));
        state.counters["launch_s"] = game.at("launch");
        state.counters["memory_mb"] = game.at("memory") - bare.at("memory");
        state.counters["minimised_cpu_%"] = game.at("hidden") * 100;
    }
}

} // namespace

BENCHMARK(ReturningPlayerInAWindow)->Apply(BestOfRuns);
