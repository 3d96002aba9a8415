#include "engine/render/painter.h"

#include "engine/render/device.h"
#include "engine/render/texture.h"

#include <SDL.h>

namespace {

constexpr Color clear{0, 0, 0, 0};

void SetDrawColor(Color color) {
    const Pixel pixel = Pixel::From(color);
    SDL_SetRenderDrawColor(Device::Handle(), pixel.r, pixel.g, pixel.b, pixel.a);
}

void Clear(Color color) {
    SetDrawColor(color);
    SDL_RenderClear(Device::Handle());
}

SDL_Rect FromTop(const Rect& area, float height) {
    const int left = RoundToInt(area.min.x);
    const int top = RoundToInt(height - area.max.y);
    return {left, top, RoundToInt(area.max.x) - left, RoundToInt(height - area.min.y) - top};
}

} // namespace

void Painter::Begin(Vec2 pictureSize) {
    size = pictureSize;
    clip = {Vec2(0), size};
    vertices.clear();
    indices.clear();
    batches.clear();
}

void Painter::SetClip(const Rect& area) {
    clip = area.Intersection({Vec2(0), size});
}

void Painter::Quad(const SpriteFrame& frame, const Affine& toScreen, const Rect& box, Tint tint, const Rect& part) {
    static constexpr std::array corners{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
    Fan(frame, toScreen, box, tint, part, corners);
}

void Painter::Fan(const SpriteFrame& frame, const Affine& toScreen, const Rect& box, Tint tint, const Rect& part,
                  std::span<const Vec2> points) {
    Pixel color = Pixel::From(tint.color);
    if (color.a == 0 || toScreen.Bounds(box).Intersection(clip).IsEmpty())
        return;
    if (tint.effect == SpriteEffect::Additive)
        color.a = 0;

    const SpriteFrame& shown = frame.With(tint.effect);
    Batch& batch = BatchFor(shown.texture);
    for (const Vec2& point : points) {
        const Vec2 position = toScreen(box.At(point));
        const Vec2 fraction = part.At(point);
        const Vec2 uv = shown.pixels.At({fraction.x, 1 - fraction.y}) / shown.texture->Size();
        vertices.push_back({{position.x, size.y - position.y}, {Clamp01(uv.x), Clamp01(uv.y)}, color});
    }
    const int hub = batch.vertexCount;
    batch.vertexCount += static_cast<int>(points.size());
    for (int last = hub + 2; last < batch.vertexCount; ++last) {
        indices.insert(indices.end(), {hub, last - 1, last});
        batch.indexCount += 3;
    }
}

Painter::Batch& Painter::BatchFor(const std::shared_ptr<Texture>& texture) {
    if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip)
        batches.push_back({texture, clip, vertices.size(), indices.size()});
    return batches.back();
}

void Painter::Show(Color background, Color bars) const {
    UploadTextures();
    SDL_Renderer* renderer = Device::Handle();
    SDL_Rect view = FromTop({Vec2(0), size}, size.y);
    SDL_Point output{};
    SDL_GetRendererOutputSize(renderer, &output.x, &output.y);
    view.x = (output.x - view.w) / 2;
    view.y = (output.y - view.h) / 2;

    const bool hasBars = view.w < output.x || view.h < output.y;
    Clear(hasBars ? bars : background);
    SDL_RenderSetViewport(renderer, &view);
    if (hasBars) {
        SetDrawColor(background);
        SDL_RenderFillRect(renderer, nullptr);
    }
    Submit();
    SDL_RenderPresent(renderer);
}

Pixels Painter::Render(Color background) const {
    UploadTextures();
    SDL_Renderer* renderer = Device::Handle();
    Pixels pixels(RoundToInt(size.x), RoundToInt(size.y));
    // Destroying the target makes the window the target again.
    const std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> target(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, pixels.width, pixels.height),
        SDL_DestroyTexture);
    if (!target || SDL_SetRenderTarget(renderer, target.get()) != 0)
        throw std::runtime_error(SDL_GetError());
    Clear(background);
    Submit();
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data.data(), pixels.BytesPerRow()) != 0)
        throw std::runtime_error(SDL_GetError());
    return pixels;
}

Pixels Painter::Read(const SpriteFrame& frame) {
    Painter painter;
    painter.Begin(frame.pixels.Size());
    painter.Quad(frame, {}, {Vec2(0), frame.pixels.Size()}, {});
    return painter.Render(clear);
}

// Before any drawing, because a texture may get its pixels from another painter.
void Painter::UploadTextures() const {
    for (const Batch& batch : batches)
        batch.texture->Handle();
}

void Painter::Submit() const {
    std::vector<Vertex> straight;
    if (Device::NeedsStraightAlpha()) {
        for (const Vertex& vertex : vertices)
            straight.push_back({vertex.position, vertex.uv, vertex.color.Straight()});
    }
    SDL_Renderer* renderer = Device::Handle();
    for (const Batch& batch : batches) {
        SDL_Texture* texture = batch.texture->Handle();
        const SDL_Rect area = FromTop(batch.clip, size.y);
        if (!texture || SDL_RectEmpty(&area))
            continue;
        const Vertex& first = (straight.empty() ? vertices : straight)[batch.firstVertex];
        constexpr int stride = sizeof(Vertex);
        SDL_RenderSetClipRect(renderer, &area);
        SDL_RenderGeometryRaw(renderer, texture, &first.position.x, stride,
                              reinterpret_cast<const SDL_Color*>(&first.color), stride, &first.uv.x, stride,
                              batch.vertexCount, indices.data() + batch.firstIndex, batch.indexCount, sizeof(int));
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}
