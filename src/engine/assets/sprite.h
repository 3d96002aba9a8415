#pragma once

#include "engine/core/math.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Texture;
struct SpriteSlot;

// One world unit is this many canvas units.
inline constexpr float canvasUnitsPerWorldUnit = 128;

// How a sprite's own colours are treated before the tint: kept, turned to greys, or all made white (so that the tint
// alone colours the shape); or kept and added to what lies behind, as light is.
enum class SpriteEffect { None, Grey, Silhouette, Additive };

// Where a picture lies, and how it is meant to be shown.
struct SpriteFrame {
    std::shared_ptr<Texture> texture;
    Rect pixels;      // On the texture, y down.
    Vec2 size{0};     // In canvas units, as are the slices.
    Vec2 pivot{0.5f}; // A fraction of the size, y up.
    Insets slices;

    // The frame to draw for an effect. Grey and silhouette copies are made when they are first asked for.
    const SpriteFrame& With(SpriteEffect effect) const;
    mutable std::shared_ptr<const SpriteFrame> grey;
    mutable std::shared_ptr<const SpriteFrame> silhouette;
};

// A picture by name, as cheap to copy as a pointer. It reads as none while the atlas that holds it is not mounted.
class Sprite {
public:
    Sprite() = default;
    // The empty name gives none. A name that no atlas and no bundle has is a fault.
    explicit Sprite(std::string_view name);
    // A picture made at run time, such as a snapshot. It lasts as long as a copy of the sprite does.
    Sprite(std::shared_ptr<Texture> texture, Vec2 size);

    static bool Exists(std::string_view name);

    explicit operator bool() const { return Frame() != nullptr; }
    const SpriteFrame* Frame() const;
    const std::string& Name() const;
    Vec2 Size() const;
    bool operator==(const Sprite&) const = default;

private:
    std::shared_ptr<SpriteSlot> slot;
};

void Parse(std::string_view text, Sprite& sprite);

// A set of baked pictures, whose sprites can be drawn for as long as it is kept. The shipped one mounts itself.
class Atlas {
public:
    // What gives the bytes of one page: now, and whenever the page is to be drawn again after it was let go, for as
    // long as the atlas is drawn from. It is called beside the game, as the page is decoded, so it uses only what it
    // holds, never anything the game's thread may change meanwhile, such as the mounted folders.
    using PageReader = std::function<std::string()>;

    // `index` is the text of a sprites.txt, and `openPage` gives the reader of a page it names; it is called here, on
    // the game's thread, once for each page. Throws on a bad index.
    Atlas(std::string_view index, const std::function<PageReader(const std::string&)>& openPage);
    // The same with one reader for all pages, given the page's name.
    Atlas(std::string_view index, const std::function<std::string(const std::string&)>& readPage);
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;
    ~Atlas();

private:
    struct Entry;
    std::vector<Entry> entries;
};
