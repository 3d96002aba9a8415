#include "bake/pictures/packing.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace bake {

namespace {

// A picture this large is shown alone, so the game should not have to load others along with it.
constexpr int BackgroundArea = 720 * 1024;

// Shelves fill a page best at some width that is seldom the largest, so each width up to that is tried, in steps of
// this many pixels.
constexpr int WidthStep = 64;

// A page being filled with shelves: rows as tall as their first and tallest sprite.
class ShelfPage {
public:
    ShelfPage(int width, int height) : width(width), height(height) {}

    bool TryAdd(size_t index, Size sprite) {
        const Size cell{sprite.width + 2 * Extrusion, sprite.height + 2 * Extrusion};
        auto shelf = std::ranges::find_if(shelves, [&](const Shelf& s) { return s.used + cell.width <= width; });
        if (shelf == shelves.end()) {
            if (layout.size.height + cell.height > height || cell.width > width) {
                return false;
            }
            shelf = shelves.insert(shelf, {layout.size.height, 0});
            layout.size.height += cell.height;
        }
        layout.placements.push_back({index, shelf->used + Extrusion, shelf->top + Extrusion});
        shelf->used += cell.width;
        layout.size.width = std::max(layout.size.width, shelf->used);
        return true;
    }

    const PageLayout& Layout() const { return layout; }
    long Area() const { return static_cast<long>(layout.size.width) * layout.size.height; }

private:
    struct Shelf {
        int top;
        int used;
    };

    int width;
    int height;
    std::vector<Shelf> shelves;
    PageLayout layout;
};

// Pages of at most `width` by `side`, or none if a sprite is wider.
std::vector<ShelfPage> Shelve(const std::vector<Size>& sizes, const std::vector<size_t>& order, int width, int side) {
    std::vector<ShelfPage> pages;
    for (const size_t index : order) {
        if (std::ranges::none_of(pages, [&](ShelfPage& page) { return page.TryAdd(index, sizes[index]); }) &&
            !pages.emplace_back(width, side).TryAdd(index, sizes[index])) {
            return {};
        }
    }
    return pages;
}

// The fewest pages, and of those the least pixels, as they are drawn in fewer calls and take less memory.
std::vector<ShelfPage> ShelveTightly(const std::vector<Size>& sizes, const std::vector<size_t>& order, int side) {
    std::vector<ShelfPage> best = Shelve(sizes, order, side, side);
    const auto area = [](const std::vector<ShelfPage>& pages) {
        return std::transform_reduce(pages.begin(), pages.end(), 0L, std::plus(), std::mem_fn(&ShelfPage::Area));
    };
    for (int width = WidthStep; width < side && !order.empty(); width += WidthStep) {
        std::vector<ShelfPage> pages = Shelve(sizes, order, width, side);
        if (!pages.empty() && std::pair(pages.size(), area(pages)) < std::pair(best.size(), area(best))) {
            best = std::move(pages);
        }
    }
    return best;
}

} // namespace

std::vector<PageLayout> Pack(const std::vector<Size>& sizes, int pageSide) {
    // Tallest first, so whatever comes later fits the height of every shelf.
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), [&](size_t index) { return sizes[index].height; });

    std::vector<size_t> small;
    std::vector<ShelfPage> single;
    for (const size_t index : order) {
        const Size size = sizes[index];
        const bool fits = std::max(size.width, size.height) + 2 * Extrusion <= pageSide;
        if (size.width * size.height >= BackgroundArea || !fits) {
            single.emplace_back(MaxPageSide, MaxPageSide).TryAdd(index, size);
        } else {
            small.push_back(index);
        }
    }
    const std::vector<ShelfPage> shared = ShelveTightly(sizes, small, pageSide);

    std::vector<PageLayout> pages;
    std::ranges::transform(shared, std::back_inserter(pages), &ShelfPage::Layout);
    std::ranges::transform(single, std::back_inserter(pages), &ShelfPage::Layout);
    return pages;
}

} // namespace bake
