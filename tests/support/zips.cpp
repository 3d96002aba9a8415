/*
 * Packs named contents into a zip archive held in memory and unpacks one again through libzip,
 * without touching the disk.
 */
#include "support/zips.h"

#include <zip.h>

std::string Zipped(const std::map<std::string, std::string>& entries) {
    zip_error_t error;
    zip_source_t* source = zip_source_buffer_create(nullptr, 0, 0, &error);
    // zip_close gives up the archive's hold on the source. This extra one keeps it alive to be
    // read back, until zip_source_free below.
    zip_source_keep(source);
    zip_t* zip = zip_open_from_source(source, ZIP_TRUNCATE, &error);
    for (const auto& [name, bytes] : entries)
        zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
    // The entries' bytes are read only now, not when they are added, so the map must live until
    // here.
    zip_close(zip);
    zip_source_open(source);
    zip_source_seek(source, 0, SEEK_END);
    std::string bytes(static_cast<size_t>(zip_source_tell(source)), '\0');
    zip_source_seek(source, 0, SEEK_SET);
    zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    zip_source_free(source);
    return bytes;
}

std::map<std::string, std::string> Unzipped(const std::string& bytes) {
    zip_error_t error;
    zip_t* zip =
        zip_open_from_source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error), ZIP_RDONLY, &error);
    std::map<std::string, std::string> entries;
    // Bytes that do not open as an archive leave `zip` null and give an empty map.
    for (zip_int64_t index = 0; zip && index < zip_get_num_entries(zip, 0); ++index) {
        zip_stat_t entry;
        zip_stat_index(zip, index, 0, &entry);
        std::string& content = entries[entry.name];
        // zip_fread fills at most the given size, so the string first takes the entry's unpacked
        // size.
        content.resize(entry.size);
        zip_file_t* file = zip_fopen_index(zip, index, 0);
        zip_fread(file, content.data(), content.size());
        zip_fclose(file);
    }
    zip_discard(zip);
    return entries;
}
