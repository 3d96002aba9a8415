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
    const bool isNew = !fs::exists(folder / name);
    Update(folder / name, bytes);

    const std::scoped_lock lock(mutex);
    written.insert(name.generic_string());
    if (isNew) {
        // Noted at once, or a bake that fails further on would leave a file that none ever removes.
        std::ofstream(folder / LedgerName, std::ios::app) << name.generic_string() << '\n';
    }
}

void Output::Copy(const Path& name, const Path& source) {
    Write(name, ReadFile(source));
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

} // namespace bake
