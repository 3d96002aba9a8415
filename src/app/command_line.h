#pragma once

#include "engine/core/math.h"
#include "engine/core/strings.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <optional>

// What the game's programs share in reading their flags.
namespace CommandLine {

// Adds --size WIDTHxHEIGHT.
inline void AddSize(CLI::App& app, Vec2& size) {
    const auto read = [&size](const std::string& text) {
        constexpr int least = 90;
        constexpr int most = 8192;
        const auto sides = Split(text, 'x');
        const int width = ParseNumber<int>(sides.front()).value_or(0);
        const int height = ParseNumber<int>(sides.back()).value_or(0);
        if (sides.size() != 2 || std::min(width, height) < least || std::max(width, height) > most)
            throw CLI::ValidationError("--size", "\"" + text + "\" is not a size like 720x1280");
        size = Vec2(width, height);
    };
    app.add_option_function<std::string>("--size", read, "The window's size in pixels")->type_name("WxH");
}

// Gives the status to end with after --help or a bad flag, and none when the program should go on.
inline std::optional<int> Read(CLI::App& app, int argc, char** argv) {
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& done) {
        return app.exit(done);
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "%s: %s\n", app.get_name().c_str(), error.what());
        return 2;
    }
}

} // namespace CommandLine
