#include "platform/bundles/bundle.h"

#include "engine/assets/sprite.h"
#include "engine/core/strings.h"
#include "engine/render/pixels.h"

#include <fmt/core.h>
#include <zip.h>

#include <set>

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

// The start of an entry, at most so many bytes, whose checksum is compared when it is read whole.
std::string ReadHead(const Zip& zip, const zip_stat_t& entry, zip_uint64_t length) {
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(zip.get(), entry.index, 0),
                                                                 zip_fclose);
    std::string bytes(std::min(length, entry.size), '\0');
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes))
        throw std::runtime_error(fmt::format("\"{}\" is damaged", entry.name));
    return bytes;
}

std::string ReadAgain(const std::filesystem::path& file, const std::string& asset, const Bundle::Stamp& stamp) {
    int error = 0;
    const Zip zip(zip_open(file.c_str(), ZIP_RDONLY, &error), zip_discard);
    zip_stat_t entry;
    if (!zip || zip_stat(zip.get(), asset.c_str(), 0, &entry) != 0 || entry.crc != stamp.crc ||
        entry.size != stamp.size)
        throw std::runtime_error(fmt::format("\"{}\" of {} has changed since it was loaded", asset, file.string()));
    return ReadEntry(zip, entry);
}

void RequireDecodable(const std::string& page, std::string_view png) {
    try {
        Pixels::FromPng(png);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("\"{}\" cannot be shown: {}", page, error.what()));
    }
}

// Every entry, and of the pages that it names, only the start that gives their size.
std::map<std::string, std::string> Unzip(std::string_view bytes, const std::set<std::string>& headsOnly) {
    const Zip zip = OpenZip(bytes);
    std::map<std::string, std::string> entries;
    zip_uint64_t room = maxUnpackedBytes;
    for (zip_int64_t index = 0; index < zip_get_num_entries(zip.get(), 0); ++index) {
        zip_stat_t entry;
        if (zip_stat_index(zip.get(), index, 0, &entry) != 0 || entry.size > room)
            throw std::runtime_error("Its list of files is damaged");
        room -= entry.size;
        entries[entry.name] =
            headsOnly.contains(entry.name) ? ReadHead(zip, entry, Pixels::pngHeadLength) : ReadEntry(zip, entry);
    }
    return entries;
}

// The pages that an index names.
std::set<std::string> PagesOf(std::string_view index) {
    std::set<std::string> pages;
    for (const std::string_view line : Split(index, '\n')) {
        const std::vector<std::string_view> cells = Split(line, '\t');
        if (cells.size() >= 2)
            pages.emplace(cells[1]);
    }
    return pages;
}

// The index, read first, so that a bundle with a file need not read its pages whole.
std::string ReadIndex(std::string_view bytes) {
    const Zip zip = OpenZip(bytes);
    zip_stat_t entry;
    if (zip_stat(zip.get(), atlasIndex.c_str(), 0, &entry) != 0)
        throw std::runtime_error(fmt::format("It has no \"{}\"", atlasIndex));
    if (entry.size > maxUnpackedBytes)
        throw std::runtime_error("Its list of files is damaged");
    return ReadEntry(zip, entry);
}

} // namespace

Bundle::Unpacked Bundle::Unpack(std::string_view zip, const std::filesystem::path& file) {
    // The atlas decodes a page whenever it is to be drawn: from the bundle's file if it has one, or else from a copy
    // that it keeps, still compressed. A page read from the file is read now only as far as its size, which the atlas
    // takes as it is mounted: read whole, a planet's 7 MB of pages passed through the heap, which kept some of that
    // room after they were gone.
    const std::string index = ReadIndex(zip);
    Unpacked unpacked{.assets = Unzip(zip, file.empty() ? std::set<std::string>() : PagesOf(index)),
                      .index = index,
                      .pages = std::make_shared<std::map<std::string, std::string>>(),
                      .stamps = std::make_shared<std::map<std::string, Stamp>>()};
    const Zip opened = OpenZip(zip);
    for (const std::string_view line : Split(unpacked.index, '\n')) {
        const std::vector<std::string_view> cells = Split(line, '\t');
        if (cells.size() < 2)
            continue;
        const std::string page(cells[1]);
        if (auto entry = unpacked.assets.extract(page))
            unpacked.pages->insert(std::move(entry));
        if (zip_stat_t entry; !file.empty() && zip_stat(opened.get(), page.c_str(), 0, &entry) == 0)
            (*unpacked.stamps)[page] = {entry.crc, entry.size};
    }
    // A page that could not be decoded would show nothing, and only once it is drawn: a downloaded bundle's are tried
    // now, beside the game. The shipped ones are ours.
    if (file.empty())
        for (const auto& [page, png] : *unpacked.pages)
            RequireDecodable(page, png);
    return unpacked;
}

Bundle::Bundle(std::string name, Unpacked unpacked, const std::filesystem::path& file)
    : name(std::move(name)), assets(std::move(unpacked.assets)) {
    atlas = std::make_shared<Atlas>(unpacked.index, [pages = unpacked.pages, stamps = unpacked.stamps, file,
                                                     bundle = this->name](const std::string& page) {
        if (const auto kept = pages->find(page); kept != pages->end())
            return kept->second;
        if (const auto stamp = stamps->find(page); stamp != stamps->end())
            return ReadAgain(file, page, stamp->second);
        throw std::runtime_error(fmt::format("The bundle {} has no asset \"{}\"", bundle, page));
    });
    // The atlas has read each page's size; from now on a page that its file holds is read from there.
    if (!file.empty())
        std::erase_if(*unpacked.pages, [&](const auto& page) { return unpacked.stamps->contains(page.first); });
}

const std::string& Bundle::Read(const std::string& asset) const {
    const auto found = assets.find(asset);
    if (found == assets.end())
        throw std::runtime_error(fmt::format("The bundle {} has no asset \"{}\"", name, asset));
    return found->second;
}
