/*
 * Turns a content folder into the game's files from the command line. Texts, pictures and sounds
 * are baked, the remaining files are copied, and all go through one Output that remembers what was
 * written. Any exception on the way ends the program with a message and a failure code.
 */
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "bake/pictures/pictures.h"
#include "bake/sound/sounds.h"
#include "bake/texts/translations.h"

namespace {

// An empty font path means that the option was not given.
struct Options {
    std::string content;
    std::string output;
    std::string cache;
    std::string font;
    std::string cyrillicFont;
};

void Bake(const Options& options) {
    const bake::Path content = options.content;
    const bake::Cache cache(options.cache);
    bake::Output output(options.output);

    bake::BakeTexts(content, output);
    bake::BakePictures(content, cache, output);
    bake::BakeSounds(content, cache, output);
    output.CopyFolder("layouts", content / "layouts");
    output.CopyFolder("tables", content / "tables");
    // The settings are optional; without them, a copy from an earlier bake is removed below.
    if (std::filesystem::exists(content / "settings.json")) {
        output.Copy("settings.json", content / "settings.json");
    }
    if (!options.font.empty()) {
        output.Copy("font.ttf", options.font);
    }
    if (!options.cyrillicFont.empty()) {
        output.Copy("cyrillic.ttf", options.cyrillicFont);
    }
    // Must come last: it deletes whatever an earlier bake wrote and this one has not claimed by
    // now. A bake that throws never gets here, so it removes nothing.
    output.RemoveStale();
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Bakes Glimmerfen's content into the files that the game reads.");
    app.add_option("CONTENT_DIR", options.content, "The sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("OUT_DIR", options.output, "Where the results go")->required();
    app.add_option("--cache", options.cache, "Where finished work is kept between bakes")->required();
    app.add_option("--font", options.font, "The game's font")->check(CLI::ExistingFile);
    app.add_option("--cyrillic-font", options.cyrillicFont, "The font of its Cyrillic letters")
        ->check(CLI::ExistingFile);
    // Returns from main by itself on bad arguments and after printing help.
    CLI11_PARSE(app, argc, argv);

    try {
        Bake(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // An Error already carries its file, and its line where known, so the text is printed as
        // it is.
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
