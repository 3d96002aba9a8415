#include "bake/core/output.h"

#include <fstream>

#include "bake/core/strings.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

// Lists every file that a bake has put into the folder.
constexpr std::string_view LedgerName = ".baked";

bool Holds(const Path& file, std::string_view bytes) {
    return fs::exists(file) && fs::file_size(file) == bytes.size() && ReadFile(file) == bytes;
}

void Update(const Path& file, std::string_view bytes) {
    if (!Holds(file, bytes)) {
        ReplaceFile(file, [&](const Path& scratch) { WriteFile(scratch, bytes); });
    }
}

} // namespace

void Output::Write(const Path& name, std::string_view bytes) {
    Claim(name);
    Update(folder / name, bytes);
}

// A copy takes its source's time, so the next bake can tell that it is current without reading either.
void Output::Copy(const Path& name, const Path& source) {
    Claim(name);
    const Path file = folder / name;
    const auto time = fs::last_write_time(source);
    if (fs::exists(file) && fs::last_write_time(file) == time && fs::file_size(file) == fs::file_size(source)) {
        return;
    }
    ReplaceFile(file, [&](const Path& scratch) {
        fs::copy_file(source, scratch);
        fs::last_write_time(scratch, time);
    });
}

void Output::CopyFolder(const Path& name, const Path& source) {
    for (const Path& file : ListFiles(source)) {
        Copy(name / file.lexically_relative(source), file);
    }
}

void Output::RemoveStale() {
    const Path ledger = folder / LedgerName;
    const std::string before = fs::exists(ledger) ? ReadFile(ledger) : "";
    for (const std::string_view name : Lines(before)) {
        if (!written.contains(name)) {
            fs::remove(folder / name);
        }
    }

    std::string now;
    for (const std::string& name : written) {
        now += name + '\n';
    }
    Update(ledger, now);
}

void Output::Claim(const Path& name) {
    const std::scoped_lock lock(mutex);
    written.insert(name.generic_string());
    if (!fs::exists(folder / name)) {
        // Noted at once, or a bake that fails further on would leave a file that none ever removes.
        fs::create_directories(folder);
        std::ofstream(folder / LedgerName, std::ios::app) << name.generic_string() << '\n';
    }
}

} // namespace bake
