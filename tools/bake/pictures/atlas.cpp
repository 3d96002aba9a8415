/*
 * Groups sprites by the atlas their rule names, packs each group onto pages, and draws a page as a
 * PNG through the cache. The Atlas constructor settles each position from pixel sizes alone,
 * before anything is rendered. Render and Index then read the same items, which keeps the drawn
 * pages and the text that describes them in step.
 */
#include "bake/pictures/atlas.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>

#include <SDL_image.h>

#include "bake/core/error.h"

namespace bake {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Wrap the SDL call directly: SDL_GetError holds only the latest message, so another SDL call in
// between could replace the reason for the null.
Surface Own(SDL_Surface* surface, const Path& file) {
    if (!surface) {
        throw Error(file, SDL_GetError());
    }
    return {surface, SDL_FreeSurface};
}

Surface LoadPng(const Path& file) {
    // Loading starts the PNG codec on first use, which two threads must not do at once.
    [[maybe_unused]] static const int codecs = IMG_Init(IMG_INIT_PNG);
    const Surface loaded = Own(IMG_Load(file.c_str()), file);
    // Pages use this format too, so pasting can copy whole 32-bit pixels without converting them.
    return Own(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), file);
}

// The pitch counts bytes and may include padding after the last pixel, so the offset is added
// before the cast to Uint32.
Uint32* Row(const SDL_Surface& surface, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
}

// `left` and `top` are the corner of the picture itself, so the page needs Extrusion free pixels
// on every side of it, which Pack leaves. For a picture 10 wide and an extrusion of 4, x runs from
// -4 to 13: -4 to -1 repeat column 0, and 10 to 13 repeat column 9.
void PasteExtruded(const SDL_Surface& picture, SDL_Surface& page, int left, int top) {
    for (int y = -Extrusion; y < picture.h + Extrusion; ++y) {
        const Uint32* from = Row(picture, std::clamp(y, 0, picture.h - 1));
        Uint32* to = Row(page, top + y) + left;
        for (int x = -Extrusion; x < picture.w + Extrusion; ++x) {
            to[x] = from[std::clamp(x, 0, picture.w - 1)];
        }
    }
}

std::string IndexLine(const Page& page, const Page::Item& item) {
    const Drawing& drawing = item.sprite->drawing;
    const Size pixels = item.sprite->pixels;
    const double units = item.sprite->rule.canvasUnits;
    // Pixel sizes depend on the density, but canvas sizes do not: a drawing 100 wide at 2 canvas
    // units is listed as 200. The pivot is a fraction, so it is not scaled.
    std::string line = fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{:g}\t{:g}\t{:g}\t{:g}", drawing.name, page.name, item.x,
                                   item.y, pixels.width, pixels.height, drawing.width * units, drawing.height * units,
                                   drawing.pivotX, drawing.pivotY);
    for (const double border : drawing.slice) {
        line += fmt::format("\t{:g}", border * units);
    }
    return line + '\n';
}

// "creatures/simple/03_skin2" is number 3 of the chain "creatures/simple/_skin2"; a name whose last part starts with
// no number is a chain of its own.
std::pair<std::string, int> ChainAndNumber(const std::string& name) {
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole name counts as
    // the last part.
    const size_t start = name.rfind('/') + 1;
    size_t end = start;
    while (end < name.size() && std::isdigit(static_cast<unsigned char>(name[end]))) {
        ++end;
    }
    if (end == start) {
        return {name, 0};
    }
    return {name.substr(0, start) + name.substr(end), std::stoi(name.substr(start, end - start))};
}

// The sprites that are packed apart from the rest: runs of `neighbours` of a chain, in order of number, or all.
std::vector<std::vector<const Sprite*>> Runs(std::vector<const Sprite*> members, int neighbours) {
    if (neighbours == 0) {
        return {members};
    }
    // Comparing chain and then number brings a chain together and puts 2 before 10, which sorting
    // by name would not.
    std::ranges::stable_sort(members, {}, [](const Sprite* sprite) { return ChainAndNumber(sprite->drawing.name); });
    std::vector<std::vector<const Sprite*>> runs;
    std::string chain;
    for (const Sprite* sprite : members) {
        std::string of = ChainAndNumber(sprite->drawing.name).first;
        // A run counts pictures, not numbers, so gaps do not matter: 1, 2, 5, 6, 7 with 2
        // neighbours become {1, 2}, {5, 6} and {7}. A new chain starts a new run even if the last
        // one is not full.
        if (runs.empty() || of != chain || std::ssize(runs.back()) == neighbours) {
            runs.emplace_back();
            chain = std::move(of);
        }
        runs.back().push_back(sprite);
    }
    return runs;
}

} // namespace

// The page's name is left out, so a page that is only renumbered keeps its hash. The order of the
// items counts.
Hash Page::ContentHash() const {
    Hash hash;
    for (const Item& item : items) {
        hash.Add(item.sprite->hash.Value()).Add(item.x).Add(item.y);
    }
    return hash;
}

Path Page::Render(const Cache& cache) const {
    // ProgramHash joins the cache key only. BakeBundle takes a remote bundle's version from
    // ContentHash, so a change of program alone does not alter that version.
    return cache.Get(ContentHash().Add(ProgramHash()), ".png", [&](const Path& png) {
        const Surface page =
            Own(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32), name);
        for (const Item& item : items) {
            const Surface picture = LoadPng(item.sprite->Render(cache));
            // The layout reserved room for exactly this size. A larger picture would be pasted
            // over its neighbours or past the end of the page's memory.
            if (picture->w != item.sprite->pixels.width || picture->h != item.sprite->pixels.height) {
                throw Error(item.sprite->drawing.source, "was rendered at the wrong size");
            }
            PasteExtruded(*picture, *page, item.x, item.y);
        }
        if (IMG_SavePNG(page.get(), png.c_str()) != 0) {
            throw Error(name, SDL_GetError());
        }
    });
}

Atlas::Atlas(const std::vector<const Sprite*>& sprites) {
    std::map<std::string, std::vector<const Sprite*>> groups;
    for (const Sprite* sprite : sprites) {
        groups[sprite->rule.atlas].push_back(sprite);
    }

    for (const auto& [group, all] : groups) {
        // A group exists only once a sprite has been put in it, so taking the maximum of `all` is
        // valid.
        const int side =
            std::ranges::max(all, {}, [](const Sprite* sprite) { return sprite->rule.pageSide; })->rule.pageSide;
        const int neighbours =
            std::ranges::max(all, {}, [](const Sprite* sprite) { return sprite->rule.neighbours; })->rule.neighbours;
        // Counts on across the runs of a group, so two runs of one page each become _0 and _1
        // instead of sharing a name.
        int number = 0;
        for (const std::vector<const Sprite*>& members : Runs(all, neighbours)) {
            std::vector<Size> sizes;
            std::ranges::transform(members, std::back_inserter(sizes), &Sprite::pixels);
            for (const PageLayout& layout : Pack(sizes, side)) {
                Page page{fmt::format("atlases/{}_{}.png", group, number++), layout.size, {}};
                for (const Placement& placement : layout.placements) {
                    // A placement's index is a position in `sizes`, which has the same order as
                    // `members`.
                    page.items.push_back({members[placement.index], placement.x, placement.y});
                }
                pages.push_back(std::move(page));
            }
        }
    }
}

std::string Atlas::Index() const {
    std::string index;
    for (const Page& page : pages) {
        for (const Page::Item& item : page.items) {
            index += IndexLine(page, item);
        }
    }
    return index;
}

} // namespace bake
