#include "bake/pictures/packing.h"

#include <algorithm>
#include <numeric>

namespace bake {

namespace {

// A picture this large is shown alone, so the game should not have to load others along with it.
constexpr int BackgroundArea = 720 * 1024;

// A page being filled with shelves: rows as tall as their first and tallest sprite.
class ShelfPage {
public:
    explicit ShelfPage(int side) : side(side) {}

    bool TryAdd(size_t index, Size sprite) {
        const Size cell{sprite.width + 2 * Extrusion, sprite.height + 2 * Extrusion};
        auto shelf = std::ranges::find_if(shelves, [&](const Shelf& s) { return s.used + cell.width <= side; });
        if (shelf == shelves.end()) {
            if (layout.size.height + cell.height > side) {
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

private:
    struct Shelf {
        int top;
        int used;
    };

    int side;
    std::vector<Shelf> shelves;
    PageLayout layout;
};

} // namespace

std::vector<PageLayout> Pack(const std::vector<Size>& sizes, int pageSide) {
    // Tallest first, so whatever comes later fits the height of every shelf.
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), [&](size_t index) { return sizes[index].height; });

    std::vector<ShelfPage> shared;
    std::vector<ShelfPage> single;
    for (const size_t index : order) {
        const Size size = sizes[index];
        if (size.width * size.height >= BackgroundArea) {
            single.emplace_back(MaxPageSide).TryAdd(index, size);
        } else if (std::ranges::none_of(shared, [&](ShelfPage& page) { return page.TryAdd(index, size); })) {
            shared.emplace_back(pageSide).TryAdd(index, size);
        }
    }

    std::vector<PageLayout> pages;
    std::ranges::transform(shared, std::back_inserter(pages), &ShelfPage::Layout);
    std::ranges::transform(single, std::back_inserter(pages), &ShelfPage::Layout);
    return pages;
}

} // namespace bake
