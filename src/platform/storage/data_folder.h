#pragma once

#include <filesystem>

// The folder that holds all that the game stores. While this is kept, no other game can have it.
class LockedDataFolder {
public:
    // The empty path is the user's standard folder. Throws when it cannot be made, or is in use.
    explicit LockedDataFolder(const std::filesystem::path& folder);
    LockedDataFolder(const LockedDataFolder&) = delete;
    LockedDataFolder& operator=(const LockedDataFolder&) = delete;
    ~LockedDataFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
    int lockFile = -1;
};

// One of the user's base folders: what the environment variable names, or else `belowHome` in the home folder.
std::filesystem::path UserFolder(const char* variable, const char* belowHome);
