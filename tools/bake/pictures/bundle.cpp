#include "bake/pictures/bundle.h"

#include <ctime>
#include <memory>

#include <zip.h>

#include "bake/core/error.h"

namespace bake {

namespace {

using Entries = std::map<std::string, std::string>;

// A zip records local times. One fixed local date makes the same content give the same bytes anywhere.
std::time_t EntryTime() {
    std::tm date{};
    date.tm_year = 100;
    date.tm_mday = 1;
    date.tm_isdst = -1;
    return std::mktime(&date);
}

bool AddStored(zip_t* archive, const std::string& name, const std::string& bytes) {
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    return zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0 &&
           zip_file_set_mtime(archive, index, EntryTime(), 0) == 0;
}

// Nothing is deflated: the pages are compressed already, and the rest is small.
void WriteZip(const Path& file, const Entries& entries) {
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr),
                                                           zip_discard);
    if (!archive) {
        throw Error(file, "cannot be written");
    }
    for (const auto& [name, bytes] : entries) {
        if (!AddStored(archive.get(), name, bytes)) {
            throw Error(file, zip_strerror(archive.get()));
        }
    }
    if (zip_close(archive.get()) != 0) {
        throw Error(file, zip_strerror(archive.get()));
    }
    archive.release(); // closing has freed it
}

} // namespace

void BakeBundle(const Bundle& bundle, const Atlas& atlas, const Path& tablesFolder, const Cache& cache,
                Output& output) {
    Entries entries{{Atlas::IndexName, atlas.Index()}};
    for (const auto& [asset, source] : bundle.files) {
        entries[asset] = ReadFile(tablesFolder / source);
    }

    Hash content;
    for (const auto& [name, bytes] : entries) {
        content.Add(name).Add(bytes);
    }
    for (const Page& page : atlas.pages) {
        content.Add(page.ContentHash().Value());
    }

    const Path zip = cache.Get(Hash(content).Add(ProgramHash()), ".zip", [&](const Path& file) {
        for (const Page& page : atlas.pages) {
            entries[page.name] = ReadFile(page.Render(cache));
        }
        WriteZip(file, entries);
    });

    if (bundle.remoteFolder.empty()) {
        output.Copy(Path("bundles") / bundle.name, zip);
        return;
    }
    // The game reads only the manifest's second line, and downloads the bundle again when that changes.
    const Path folder = Path("remote") / bundle.remoteFolder;
    const uint64_t version = content.Value() >> 32;
    output.Copy(folder / bundle.name, zip);
    output.Write(folder / (bundle.name + ".manifest"), fmt::format("{}\n{}\n", bundle.name, version));
}

} // namespace bake
