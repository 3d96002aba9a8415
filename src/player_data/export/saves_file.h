#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class Archive;

// One entry of the preference store, in its stored form: only the device that made it can use it.
struct SavesItem {
    std::string Key = {};
    std::string Value = {};

    void Fields(Archive& a);
};

struct SavesData {
    std::vector<SavesItem> savesItems;

    void Fields(Archive& a);
};

// A tester's exported game, in the folder SavesData of the device's downloads.
class SavesFile {
public:
    // Nothing for a name that is empty or could lead out of the folder.
    static std::optional<SavesFile> Named(const std::string& name);

    bool Exists() const;
    // Both log what went wrong.
    bool Write(const SavesData& saves) const;
    std::optional<SavesData> Read() const;

private:
    explicit SavesFile(std::filesystem::path path) : path(std::move(path)) {}

    std::filesystem::path path;
};
