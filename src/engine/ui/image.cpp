#include "engine/ui/image.h"

#include "engine/render/painter.h"
#include "engine/scene/binder.h"

REGISTER_WIDGET(Image);

namespace {

// Smaller tiles than this, in canvas units, would be countless and show nothing.
constexpr float smallestTile = 2;

// One sprite on its way to the screen, in any of the ways that an image can lay it into a box.
struct Brush {
    Painter& painter;
    const SpriteFrame& frame;
    const Affine& toScreen;
    Painter::Tint tint;

    // What can be seen through `window` of the sprite stretched over `box`.
    void Cropped(const Rect& box, const Rect& window) const {
        if (const Rect seen = box.Intersection(window); !seen.IsEmpty())
            painter.Quad(frame, toScreen, seen, tint, FractionOf(box, seen));
    }

    void Tiled(const Rect& window, Vec2 start, Vec2 tile) const {
        const Vec2 first = start + glm::floor((window.min - start) / tile) * tile;
        const Vec2 count = glm::ceil((window.max - first) / tile);
        for (int row = 0; row < ToInt(count.y); ++row) {
            for (int column = 0; column < ToInt(count.x); ++column)
                Cropped({first + tile * Vec2(column, row), first + tile * Vec2(column + 1, row + 1)}, window);
        }
    }

    // Where the box is too small for the slices, they are squeezed.
    void Sliced(const Rect& box, float scale) const {
        const Vec2 low(frame.slices.left, frame.slices.bottom);
        const Vec2 high(frame.slices.right, frame.slices.top);
        const Vec2 fitted = glm::min(Vec2(scale), RoomForSlices(box));
        const std::array edges{box.min, box.min + low * fitted, box.max - high * fitted, box.max};
        const std::array cuts{Vec2(0), low / frame.size, 1.0f - high / frame.size, Vec2(1)};
        for (size_t y = 0; y < 3; ++y) {
            for (size_t x = 0; x < 3; ++x) {
                const auto cell = [=](const auto& at) { return Rect{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}; };
                if (!cell(edges).IsEmpty())
                    painter.Quad(frame, toScreen, cell(edges), tint, cell(cuts));
            }
        }
    }

    // The scale at which the slices keep their shape in a box. Those of a ribbon, which is cut along one axis only,
    // follow its size on the other.
    float SliceScale(const Rect& box, float wanted) const {
        for (const int axis : {0, 1}) {
            if (frame.slices.Total()[axis] == 0)
                wanted = box.Size()[axis] / frame.size[axis];
        }
        const Vec2 room = RoomForSlices(box);
        return std::min({wanted, room.x, room.y});
    }

    // A slice of pie from twelve o'clock, clockwise for a positive share of the whole turn.
    void Sector(const Rect& box, const Rect& window, float turns) const {
        const auto onEdge = [turns](float turn) {
            const float angle = std::copysign(turn, turns) * 360 * degreesToRadians;
            const Vec2 direction(std::sin(angle), std::cos(angle));
            return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
        };
        std::vector<Vec2> points{Vec2(0.5f), onEdge(0)};
        for (float corner = 0.125f; corner < std::abs(turns); corner += 0.25f)
            points.push_back(onEdge(corner));
        points.push_back(onEdge(std::abs(turns)));
        const Rect seen = box.Intersection(window);
        painter.Fan(frame, toScreen, seen, tint, FractionOf(box, seen), points);
    }

    Vec2 RoomForSlices(const Rect& box) const {
        return box.Size() / glm::max(frame.slices.Total(), Vec2(std::numeric_limits<float>::epsilon()));
    }

    static Rect FractionOf(const Rect& box, const Rect& part) {
        return {(part.min - box.min) / box.Size(), (part.max - box.min) / box.Size()};
    }
};

Rect Filled(const Rect& box, Image::Fill fill, float amount) {
    switch (fill) {
    case Image::Fill::Left: return {box.min, box.At({amount, 1})};
    case Image::Fill::Right: return {box.At({1 - amount, 0}), box.max};
    case Image::Fill::Bottom: return {box.min, box.At({1, amount})};
    case Image::Fill::Top: return {box.At({0, 1 - amount}), box.max};
    default: return box;
    }
}

Rect Undistorted(Vec2 size, const Rect& box, bool covering) {
    const Vec2 scale = box.Size() / size;
    return Rect::Around(box.Center(), size * (covering ? std::max(scale.x, scale.y) : std::min(scale.x, scale.y)));
}

} // namespace

void Image::Fields(Binder& b) {
    Graphic::Fields(b);
    b("sprite", sprite)("mode", mode)("fill", fill)("amount", fillAmount)("effect", effect)("pieceScale", pieceScale);
}

void Image::OnBound() {
    SetFillAmount(fillAmount);
    FitNode();
}

void Image::SetSprite(Sprite value) {
    sprite = std::move(value);
    FitNode();
}

void Image::FitNode() {
    // Behind a row or a column, the picture goes by their size.
    if (!sprite || node->parts.arranger || (node->HasOwnSize(0) && node->HasOwnSize(1)))
        return;
    const bool keepsAspect = mode != Mode::Tiled && sprite.Frame()->slices.Total() == Vec2(0);
    float scale = CanvasUnit();
    for (const int axis : {0, 1}) {
        if (keepsAspect && node->HasOwnSize(axis))
            scale = node->Size()[axis] / sprite.Size()[axis];
    }
    node->FitTo(sprite.Size() * scale);
}

void Image::Draw(Painter& painter, const DrawState& state) {
    DrawSprite(painter, state, sprite, color, effect);
}

void Image::DrawSprite(Painter& painter, const DrawState& state, const Sprite& shown, Color tint,
                       SpriteEffect how) const {
    const Rect box = node->LocalRect();
    if (!shown || box.IsEmpty() || fillAmount == 0)
        return;
    const SpriteFrame& frame = *shown.Frame();
    const Brush brush{painter, frame, state.toScreen, {state.Faded(tint), how}};
    const bool sliced = mode == Mode::Auto && frame.slices.Total() != Vec2(0);
    const bool undistorted = mode == Mode::Cover || (mode == Mode::Auto && !sliced);
    const Rect picture = undistorted ? Undistorted(frame.size, box, mode == Mode::Cover) : box;
    const Rect window = Filled(picture.Intersection(box), fill, fillAmount);

    if (fillAmount < 1 && (fill == Fill::Clockwise || fill == Fill::Anticlockwise)) {
        brush.Sector(picture, window, fill == Fill::Clockwise ? fillAmount : -fillAmount);
    } else if (sliced) {
        brush.Sliced(window, brush.SliceScale(box, pieceScale * state.canvasUnit));
    } else if (mode == Mode::Tiled) {
        const Vec2 tile = glm::max(frame.size * pieceScale, Vec2(smallestTile)) * state.canvasUnit;
        brush.Tiled(window, box.min + glm::fract(tileOffset) * tile, tile);
    } else {
        brush.Cropped(picture, window);
    }
}
