#pragma once

#include "engine/core/random.h"

#include <filesystem>
#include <string>

// Thrown by a command after which the run goes on in a new process.
struct Restart {
    double secondsAway = 0;
    // What is left of the command itself.
    std::string firstCommand = {};
};

// Carries out the lines of a script, as docs/playtest.md describes them.
class Commands {
public:
    Commands(std::filesystem::path shotsFolder, uint64_t seed) : shotsFolder(std::move(shotsFolder)), random(seed) {}

    // Throws when the line is wrong or what it asks for fails.
    void Run(std::string_view line);

private:
    class Arguments;

    void Shot(Arguments& arguments);
    void Monkey(Arguments& arguments);

    std::filesystem::path shotsFolder;
    RandomGenerator random;
};
