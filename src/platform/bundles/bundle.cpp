#include "platform/bundles/bundle.h"

#include "engine/assets/sprite.h"
#include "engine/core/strings.h"

#include <fmt/core.h>
#include <zip.h>

namespace {

const std::string atlasIndex = "sprites.txt";

// A small archive can claim to hold any amount.
constexpr zip_uint64_t maxUnpackedBytes = 256 * 1024 * 1024;

using Zip = std::unique_ptr<zip_t, void (*)(zip_t*)>;

Zip OpenZip(std::string_view bytes) {
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    Zip zip(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, zip_discard);
    if (!zip) {
        zip_source_free(source);
        throw std::runtime_error("It is not a zip file");
    }
    return zip;
}

std::string ReadEntry(const Zip& zip, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(zip.get(), entry.index, 0),
                                                                 zip_fclose);
    std::string bytes(entry.size, '\0');
    char beyond = 0;
    // The checksum is compared only by a read that meets the end.
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
        zip_fread(file.get(), &beyond, 1) != 0)
        throw std::runtime_error(fmt::format("\"{}\" is damaged", entry.name));
    return bytes;
}

std::map<std::string, std::string> Unzip(std::string_view bytes) {
    const Zip zip = OpenZip(bytes);
    std::map<std::string, std::string> entries;
    zip_uint64_t room = maxUnpackedBytes;
    for (zip_int64_t index = 0; index < zip_get_num_entries(zip.get(), 0); ++index) {
        zip_stat_t entry;
        if (zip_stat_index(zip.get(), index, 0, &entry) != 0 || entry.size > room)
            throw std::runtime_error("Its list of files is damaged");
        room -= entry.size;
        entries[entry.name] = ReadEntry(zip, entry);
    }
    return entries;
}

} // namespace

Bundle::Bundle(std::string name, std::string_view zip) : name(std::move(name)), assets(Unzip(zip)) {
    // The atlas keeps its pages, still compressed, and decodes one whenever it is to be drawn.
    auto pages = std::make_shared<std::map<std::string, std::string>>();
    const std::string index = Read(atlasIndex);
    for (const std::string_view line : Split(index, '\n')) {
        const std::vector<std::string_view> cells = Split(line, '\t');
        if (cells.size() < 2)
            continue;
        if (auto page = assets.extract(std::string(cells[1])))
            pages->insert(std::move(page));
    }
    atlas = std::make_shared<Atlas>(index, [pages, bundle = this->name](const std::string& page) {
        const auto found = pages->find(page);
        if (found == pages->end())
            throw std::runtime_error(fmt::format("The bundle {} has no asset \"{}\"", bundle, page));
        return found->second;
    });
}

const std::string& Bundle::Read(const std::string& asset) const {
    const auto found = assets.find(asset);
    if (found == assets.end())
        throw std::runtime_error(fmt::format("The bundle {} has no asset \"{}\"", name, asset));
    return found->second;
}
