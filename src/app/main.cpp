#include "app/command_line.h"
#include "app/game.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/window.h"
#include "platform/device/wall_clock.h"

#include <random>

int main(int argc, char** argv) {
    ServiceOptions options;
    Vec2 size = Display::referenceSize;

    CLI::App app("Glimmerfen: hatch, merge and raise the creatures of a glowing fen.", "glimmerfen");
    app.set_version_flag("--version", "Glimmerfen " GLIMMERFEN_VERSION);
    app.add_option("--data-dir", options.dataFolder, "The folder for the save")->type_name("DIR");
    app.add_option("--settings", options.settingsFile, "Settings to lay over the shipped ones")->type_name("FILE");
    CommandLine::AddSize(app, size);
    if (const auto status = CommandLine::Read(app, argc, argv))
        return *status;

    Log::SetTerminalLevel(LogLevel::Error);
    Random() = RandomGenerator(std::random_device()());
    // The save that follows a machine's sleep is dated to when it dozed off, so that the sleep counts as an absence.
    options.clock = [machine = WallClock()] { return machine.Now() - Window::SecondsOverslept(); };
    try {
        const Game game(options);
        Window::Run("Glimmerfen", size, Sprite("app/icon"));
    } catch (const std::exception& error) {
        fmt::print(stderr, "glimmerfen: {}\n", error.what());
        return 1;
    }
    return 0;
}
