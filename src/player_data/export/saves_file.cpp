/*
 * Turns a name into a path in the downloads folder, and writes or reads the exported pairs there
 * as UTF-16 text. Failures are logged and returned, not thrown.
 */
#include "player_data/export/saves_file.h"

#include "engine/assets/content.h"
#include "engine/core/archive.h"
#include "engine/core/log.h"
#include "platform/device/device_service.h"
#include "platform/services.h"
#include "platform/storage/files.h"
#include "player_data/saving/utf16.h"

void SavesItem::Fields(Archive& a) {
    a("Key", Key)("Value", Value);
}

void SavesData::Fields(Archive& a) {
    a("savesItems", savesItems);
}

std::optional<SavesFile> SavesFile::Named(const std::string& name) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the null character in the set; a plain literal would end before it. The
    // last test also refuses a name such as "a..b".
    if (name.empty() || name.find_first_of("/\\\0"sv) != name.npos || name.find("..") != name.npos)
        return std::nullopt;
    return SavesFile(Services::Device().DownloadsFolder() / "SavesData" / (name + ".json"));
}

bool SavesFile::Exists() const {
    // With an error code the check does not throw, and a path that cannot be examined counts as
    // absent.
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

bool SavesFile::Write(const SavesData& saves) const {
    try {
        WriteFile(path, ToUtf16(Archive::Write(saves)));
        return true;
    } catch (const std::runtime_error& error) {
        Log::Error("Cannot write {}: {}", path.string(), error.what());
        return false;
    }
}

std::optional<SavesData> SavesFile::Read() const {
    try {
        SavesData saves;
        Archive::Read(FromUtf16(ReadFile(path).value_or("")).value_or(""), saves);
        return saves;
    } catch (const std::runtime_error& error) {
        Log::Error("Cannot read {}: {}", path.string(), error.what());
        return std::nullopt;
    }
}
