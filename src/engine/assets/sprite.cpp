/*
 * Ties sprite names to the pictures that mounted atlases supply. Sprites of one name share a slot,
 * an atlas pushes its frames onto the slots it names and takes them off when destroyed, and the
 * last frame in a slot is the one shown. Sprites hold the slot rather than a frame, so they follow
 * these changes without being looked up again. The shipped atlas is mounted on the first lookup or
 * before the first other atlas, which keeps its frames lowest.
 */
#include "engine/assets/sprite.h"

#include "engine/assets/content.h"
#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"

#include <map>

// What all sprites of one name share.
struct SpriteSlot {
    std::string name;
    std::vector<std::shared_ptr<const SpriteFrame>> frames; // One from each atlas that has it; the last one shows.
};

struct Atlas::Entry {
    std::shared_ptr<SpriteSlot> slot;
    std::shared_ptr<const SpriteFrame> frame;
};

namespace {

using Slots = std::map<std::string, std::shared_ptr<SpriteSlot>, std::less<>>;

Slots& AllSlots() {
    static Slots slots;
    return slots;
}

const std::shared_ptr<SpriteSlot>& AddSlot(std::string_view name) {
    // Slots are not taken out of the map again, so a name stays known after its atlas has gone.
    auto& slot = AllSlots()[std::string(name)];
    if (!slot)
        slot = std::make_shared<SpriteSlot>(std::string(name));
    return slot;
}

// A shipped page is read from the file that lay on top when the atlas was made, as its index was.
Atlas::PageReader ShippedPage(const std::string& page) {
    const auto file = Content::Find(page);
    if (!file)
        throw std::runtime_error(fmt::format("The content has no file \"{}\"", page));
    // The path is fixed here because the reader may run off the game's thread, where the mounted
    // folders must not be consulted.
    return [file = *file] {
        if (auto bytes = ReadFile(file))
            return std::move(*bytes);
        throw std::runtime_error(fmt::format("Cannot read {}", file.string()));
    };
}

// The shipped atlas is mounted like any other, and before any other.
void MountShipped() {
    static bool mounted = false;
    // The flag is set before the atlas is built, because the Atlas constructor calls this function
    // again. That inner call must return at once, or it would re-enter the static's
    // initialisation.
    if (std::exchange(mounted, true))
        return;
    static const Atlas shipped(Content::Read("sprites.txt"), ShippedPage);
    const std::string bundled = Content::Read("bundled_sprites.txt");
    // Bundled names get a slot without a frame: they exist, but draw nothing until an atlas brings
    // their picture.
    for (const std::string_view name : Words(bundled))
        AddSlot(name);
}

std::shared_ptr<SpriteSlot> FindSlot(std::string_view name) {
    MountShipped();
    const auto found = AllSlots().find(name);
    return found == AllSlots().end() ? nullptr : found->second;
}

struct IndexLine {
    // Points into the index text, which must outlive this line.
    std::string_view name;
    std::string page;
    SpriteFrame frame;
};

IndexLine ReadLine(std::string_view line) {
    const std::vector<std::string_view> cells = Split(line, '\t');
    std::array<float, 12> n{};
    // Fourteen cells: the name, the page and twelve numbers.
    if (cells.size() != 2 + n.size())
        ThrowBadValue(line, "a line of a sprite index");
    for (size_t index = 0; index < n.size(); ++index)
        Parse(cells[2 + index], n[index]);
    const auto [x, y, w, h, width, height, pivotX, pivotY, left, top, right, bottom] = n;
    // Written as a negation so that NaN is refused too.
    if (!(w > 0 && h > 0 && width > 0 && height > 0))
        ThrowBadValue(line, "a sprite with a size");
    // Position and size become two corners: x 10, y 20, w 30, h 40 gives (10, 20) to (40, 60). The
    // texture stays null until the atlas fills it in.
    return {cells[0],
            std::string(cells[1]),
            {nullptr, {{x, y}, {x + w, y + h}}, {width, height}, {pivotX, pivotY}, {left, top, right, bottom}}};
}

Pixels Recoloured(Pixels pixels, SpriteEffect effect) {
    // The weights add up to 256, so white stays 255 and the result fits a byte: (100, 200, 50)
    // gives 39150 / 256, which is 152. A silhouette takes its alpha as each colour channel, which
    // is white with premultiplied alpha.
    for (Pixel& pixel : pixels.data) {
        // How bright the eye finds each channel, in 256ths.
        const auto grey = static_cast<uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) / 256);
        pixel.r = pixel.g = pixel.b = effect == SpriteEffect::Grey ? grey : pixel.a;
    }
    return pixels;
}

} // namespace

const SpriteFrame& SpriteFrame::With(SpriteEffect effect) const {
    if (effect != SpriteEffect::Grey && effect != SpriteEffect::Silhouette)
        return *this;
    auto& copy = effect == SpriteEffect::Grey ? grey : silhouette;
    if (!copy) {
        // The closure keeps a bare frame with just the texture and its rectangle. It holds the
        // page alive without pointing back at the frame that caches the copy, which would be an
        // ownership cycle.
        const auto paint = [original = SpriteFrame{texture, pixels}, effect] {
            return Recoloured(Painter::Read(original), effect);
        };
        // The copy's texture holds this sprite alone, so its rectangle starts at zero, while size,
        // pivot and slices carry over.
        copy = std::make_shared<SpriteFrame>(std::make_shared<Texture>(pixels.Size(), paint),
                                             Rect{Vec2(0), pixels.Size()}, size, pivot, slices);
    }
    return *copy;
}

Sprite::Sprite(std::string_view name) : slot(name.empty() ? nullptr : FindSlot(name)) {
    if (!slot && !name.empty())
        Log::Fault("There is no sprite \"{}\"", name);
}

// This slot is not entered in the map, so the sprite has an empty name and cannot be found by one.
Sprite::Sprite(std::shared_ptr<Texture> texture, Vec2 size) : slot(std::make_shared<SpriteSlot>()) {
    // Measured before the texture is moved from.
    const Rect pixels{Vec2(0), texture->Size()};
    slot->frames.push_back(std::make_shared<SpriteFrame>(std::move(texture), pixels, size));
}

bool Sprite::Exists(std::string_view name) {
    return FindSlot(name) != nullptr;
}

const SpriteFrame* Sprite::Frame() const {
    return slot && !slot->frames.empty() ? slot->frames.back().get() : nullptr;
}

const std::string& Sprite::Name() const {
    static const std::string none;
    return slot ? slot->name : none;
}

Vec2 Sprite::Size() const {
    return Frame() ? Frame()->size : Vec2(0);
}

void Parse(std::string_view text, Sprite& sprite) {
    if (!text.empty() && !Sprite::Exists(text))
        ThrowBadValue(text, "a sprite");
    sprite = Sprite(text);
}

// The outer function may refer to `readPage`, as it is called only during construction. The inner
// one outlives that and so holds its own copy.
Atlas::Atlas(std::string_view index, const std::function<std::string(const std::string&)>& readPage)
    : Atlas(index, [&readPage](const std::string& page) -> PageReader {
          return [readPage, page] { return readPage(page); };
      }) {}

Atlas::Atlas(std::string_view index, const std::function<PageReader(const std::string&)>& openPage) {
    MountShipped();
    std::map<std::string, std::shared_ptr<Texture>> pages;
    std::vector<IndexLine> lines;
    for (const std::string_view text : Split(index, '\n')) {
        if (text.empty())
            continue;
        IndexLine& line = lines.emplace_back(ReadLine(text));
        // Sprites on the same page share one texture, and `openPage` is called when the page is
        // first named.
        std::shared_ptr<Texture>& page = pages[line.page];
        if (!page)
            page = std::make_shared<Texture>(openPage(line.page));
        line.frame.texture = page;
        // A sprite is a part of its page. One that reaches past the page, as a damaged or a hostile index may say,
        // would be copied as large as it claims when it is greyed or shown as a silhouette.
        const Rect& part = line.frame.pixels;
        // Touching the edge is allowed: on a page 1024 wide, x 1000 with w 24 passes and w 25 does
        // not. The negation refuses NaN as well.
        if (!(part.min.x >= 0 && part.min.y >= 0 && part.max.x <= page->Size().x && part.max.y <= page->Size().y))
            throw std::runtime_error(fmt::format("The sprite \"{}\" reaches past its page \"{}\" of {}x{} pixels",
                                                 line.name, line.page, page->Size().x, page->Size().y));
    }

    // Nothing is mounted until all of the index has proved good.
    for (const IndexLine& line : lines) {
        const Entry& entry = entries.emplace_back(AddSlot(line.name), std::make_shared<SpriteFrame>(line.frame));
        // Slot and entry hold the same pointer, by which the destructor finds the frame again.
        entry.slot->frames.push_back(entry.frame);
    }
}

Atlas::~Atlas() {
    // Removal goes by pointer and not by place, so atlases may be dropped in any order, and
    // whichever frame is then last shows.
    for (const Entry& entry : entries)
        std::erase(entry.slot->frames, entry.frame);
}
