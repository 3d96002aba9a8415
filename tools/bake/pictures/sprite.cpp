/*
 * Turns a drawing and its rule into a PNG of a definite size. The constructor settles the pixel
 * size and hashes it with the SVG text; Render uses that hash as the cache key and hands the cache
 * a function that runs rsvg-convert, with the SVG on its standard input and the PNG on its
 * standard output.
 */
#include "bake/pictures/sprite.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bake/core/error.h"
#include "bake/core/strings.h"

namespace bake {

namespace {

// Runs a program with its three standard streams tied to files, and tells whether it succeeded.
bool Run(std::vector<std::string> command, const Path& input, const Path& output, const Path& errors) {
    // The pointers lead into the words of `command`, which is this function's own copy and must
    // not change until the program has been started. The list has to end with a null.
    std::vector<char*> arguments;
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    constexpr mode_t FileMode = 0644;
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, FileMode);
    posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, FileMode);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (failure != 0) {
        // posix_spawnp returns its error number instead of setting errno.
        throw Error(command[0], fmt::format("cannot be started: {}", std::strerror(failure)));
    }

    int status = 0;
    // A child that was killed by a signal did not exit normally and counts as failed, whatever its
    // status holds.
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The size at the wanted density, or at the highest that still fits a page.
Size PixelSize(const Drawing& drawing, double wantedDensity) {
    const double density = std::min(wantedDensity, MaxSpriteSide / std::max(drawing.width, drawing.height));
    // A 10 by 20 drawing at density 2 becomes 20 by 40 pixels. A very thin side would round to 0,
    // so it gets at least one pixel.
    const auto toPixels = [&](double length) { return std::max(1, static_cast<int>(std::lround(length * density))); };
    return {toPixels(drawing.width), toPixels(drawing.height)};
}

} // namespace

Sprite::Sprite(Drawing drawing, PictureRule rule) : drawing(std::move(drawing)), rule(std::move(rule)) {
    // `this->` is needed because the parameters of the same names have been moved from. The size
    // must be known before it is hashed.
    pixels = PixelSize(this->drawing, this->rule.density);
    hash.Add(this->drawing.svg).Add(pixels.width).Add(pixels.height);
}

Path Sprite::Render(const Cache& cache) const {
    return cache.Get(hash, ".png", [&](const Path& png) {
        const ScratchFile svg(png);
        const ScratchFile errors(png);
        WriteFile(svg.path, drawing.svg);
        if (!Run({"rsvg-convert", "-w", std::to_string(pixels.width), "-h", std::to_string(pixels.height)}, svg.path,
                 png, errors.path)) {
            // The renderer may complain over several lines; joined by spaces they make a one-line
            // message.
            const std::string reason = ReplaceAll(ReadFile(errors.path), "\n", " ");
            throw Error(drawing.source, fmt::format("cannot be rendered: {}", Trim(reason)));
        }
    });
}

} // namespace bake
