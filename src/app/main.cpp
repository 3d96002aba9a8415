#include "app/command_line.h"
#include "app/game.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/fatal_message.h"
#include "engine/render/window.h"
#include "engine/text/text_source.h"
#include "platform/device/wall_clock.h"

#include <random>

namespace {

// In the player's language once the game knows it, and in English before, or where the texts cannot be read.
std::string Said(std::string_view key, std::string_view english) {
    try {
        if (auto text = TextSource::lookUp ? TextSource::lookUp(key) : std::nullopt)
            return std::move(*text);
    } catch (const std::runtime_error&) {
        // The game's own files may be what is missing.
    }
    return std::string(english);
}

int CannotGoOn(std::string_view titleKey, std::string_view title, const std::exception& error) {
    return FatalMessage{Said(titleKey, title), error.what(), Said("CannotStart.Close", "Close")}.Tell("glimmerfen");
}

} // namespace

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
    Window::HoldEndingSignals();
    Random() = RandomGenerator(std::random_device()());
    // The save that follows a machine's sleep is dated to when it dozed off, so that the sleep counts as an absence.
    options.clock = [machine = WallClock()] { return machine.Now() - Window::SecondsOverslept(); };
    // Kept while a window that failed is told of, so that the player's language is known by then.
    std::optional<Game> game;
    try {
        game.emplace(options);
    } catch (const std::exception& error) {
        Window::ReleaseEndingSignals();
        return CannotGoOn("CannotStart.Title", "Glimmerfen cannot start", error);
    }
    try {
        Window::Run("Glimmerfen", size, Sprite("app/icon"));
    } catch (const std::exception& error) {
        return CannotGoOn("CannotStart.NoWindow", "Glimmerfen cannot open its window", error);
    }
    return 0;
}
