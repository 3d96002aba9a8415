/*
 * Plays a draw list into a Painter, which is then either shown in the window or rendered to
 * pixels. Frames, shots and both kinds of capture share Paint, and differ in the items they pass,
 * in the transform laid over each item's own, and in whether new letters may wait. A capture
 * records its items at once but leaves rendering and blurring to a closure that its texture holds.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphic.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"

#include <fmt/format.h>

#include <fstream>

namespace {

constexpr Color background = Color::Hex(0x1d1838);
constexpr Color bars = Color::Hex(0x0e0b1e);
constexpr Color clear{0, 0, 0, 0};

void Paint(Painter& painter, std::span<const DrawList::Item> items, Vec2 size, const Affine& fromScreen = {},
           bool lettersMayWait = false) {
    const Rect display{Vec2(0), Display::Size()};
    painter.Begin(size);
    for (const DrawList::Item& item : items) {
        Graphic* graphic = item.Drawn();
        if (!graphic || item.state.alpha <= 0 || item.clip.IsEmpty())
            continue;
        // Only masks cut: a snapshot may reach beyond the display.
        painter.SetClip(item.clip == display ? Rect{Vec2(0), size} : fromScreen.Bounds(item.clip));
        graphic->Draw(painter,
                      {fromScreen * item.state.toScreen, item.state.alpha, item.state.canvasUnit, lettersMayWait});
    }
}

// `toView` carries screen pixels to where the unit square is the snapshot.
std::shared_ptr<Texture> Snapshot(std::span<const DrawList::Item> items, const Affine& toView, Vec2 wantedSize,
                                  Color ground, int blur) {
    // Whole pixels, and at least one each way: 0.4 by 99.7 becomes 1 by 99.
    const Vec2 size = glm::max(glm::floor(wantedSize), Vec2(1));
    Painter painter;
    // The view is applied first and the stretch to the picture's pixels second, so in a picture of
    // 200 by 100 the view's (0.5, 0.5) lands on (100, 50).
    Paint(painter, items, size, Affine::From(Vec2(0), 0, size) * toView);
    return std::make_shared<Texture>(size, [painter = std::move(painter), ground, blur] {
        Pixels pixels = painter.Render(ground);
        pixels.Blur(blur);
        return pixels;
    });
}

// A frame of the window may leave some new letters to the next, where a picture kept for later may not.
void RecordScene(Painter& painter, bool lettersMayWait) {
    static DrawList list;
    Paint(painter, list.Build(), Display::Size(), {}, lettersMayWait);
}

} // namespace

void Renderer::DrawScene() {
    static Painter painter;
    Record(painter);
    painter.Show(background, bars);
}

void Renderer::Record(Painter& painter) {
    RecordScene(painter, true);
}

// A node without a picture is passed over, but its children are still visited.
void Renderer::PreparePictures(const Node& root) {
    const Sprite* picture = root.parts.graphic ? root.parts.graphic->Picture() : nullptr;
    if (const SpriteFrame* frame = picture ? picture->Frame() : nullptr)
        frame->texture->PrepareAhead();
    for (const auto& child : root.OwnedChildren())
        PreparePictures(*child);
}

void Renderer::SaveShot(const std::filesystem::path& path) {
    Painter painter;
    RecordScene(painter, false);
    // Flushing inside the test brings out write errors that would otherwise pass unnoticed when
    // the stream closes.
    if (!(std::ofstream(path, std::ios::binary) << painter.Render(background).ToPng() << std::flush))
        throw std::runtime_error(fmt::format("Cannot write {}", path.string()));
}

Sprite Renderer::Capture(Vec2 size, int blur) {
    DrawList list;
    const auto& items = list.Build();
    // Stops at the first overlay, so the list must hold everything the camera sees before it.
    // Without overlays the whole list is taken.
    const std::span seen(items.begin(), std::ranges::find_if(items, &DrawList::Item::overlay));
    const Affine toView = Affine::From(Vec2(0), 0, 1.0f / Display::Size());
    // The sprite covers the display in canvas units whatever the wanted size, which only sets how
    // fine the picture is.
    return {Snapshot(seen, toView, size, background, blur), Display::Size() / Display::PixelsPerCanvasUnit()};
}

Sprite Renderer::Capture(Node& root, Vec2 size, int blur) {
    DrawList list;
    const auto& items = list.Build(root);
    // Unit square to the root's rectangle to the screen, then inverted, so a turned or scaled root
    // still comes out upright and filling the picture.
    const Affine toView = (root.ToScreen() * Affine::From(root.LocalRect().min, 0, root.Size())).Inverse();
    return {Snapshot(items, toView, size, clear, blur), size};
}

std::string Renderer::ToPng(const Sprite& sprite) {
    return sprite ? Painter::Read(*sprite.Frame()).ToPng() : "";
}
