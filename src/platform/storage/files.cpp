/*
 * Writes a file through a ".part" file beside it, which is renamed into place only once complete.
 */
#include "platform/storage/files.h"

#include "platform/services.h"
#include "platform/storage/database.h"

#include <fmt/core.h>

#include <fstream>

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, std::string_view bytes) {
    if (Services::Mode(Service::Disk) != ServiceMode::Ok)
        throw StorageError(fmt::format("{}: the disk is full", path.string()), StorageError::Kind::Full);

    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    const fs::path unfinished = path.string() + ".part";
    std::ofstream file(unfinished, std::ios::binary);
    file << bytes;
    // Closing flushes the last bytes, so a disk that fills up only here still shows in the check
    // before the rename.
    file.close();
    if (file)
        fs::rename(unfinished, path, error);
    if (!file || error) {
        fs::remove(unfinished, error);
        throw StorageError(fmt::format("{} cannot be written", path.string()));
    }
}
