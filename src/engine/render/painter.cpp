#include "engine/render/painter.h"

#include "engine/render/device.h"
#include "engine/render/texture.h"

#include <SDL.h>

namespace {

constexpr Color clear{0, 0, 0, 0};
int picturesHeld = 0;
// The pixels that a frame uploads at most, unless a single page has more: some 10 ms of a device drawn by the
// processor.
constexpr float uploadedAFrame = 2 << 20;
// How many rectangles cover the shapes of a draw call. Labels and the icons beside them lie all over the screen, and
// one rectangle round all of one texture's shapes would cover the places between them too.
constexpr size_t mostAreas = 8;

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

float AreaOf(const Rect& rect) {
    const Vec2 size = rect.max - rect.min;
    return size.x * size.y;
}

// A shape joins a rectangle that it touches, or one of its own while there are few, or else the one it grows least.
void Cover(std::vector<Rect>& areas, const Rect& shape) {
    auto chosen = std::ranges::find_if(areas, [&](const Rect& area) { return !area.Intersection(shape).IsEmpty(); });
    if (chosen == areas.end() && areas.size() < mostAreas) {
        areas.push_back(shape);
        return;
    }
    if (chosen == areas.end()) {
        chosen = std::ranges::min_element(areas, {},
                                          [&](const Rect& area) { return AreaOf(Union(area, shape)) - AreaOf(area); });
    }
    *chosen = Union(*chosen, shape);
}

bool Covers(const std::vector<Rect>& areas, const Rect& place) {
    return std::ranges::any_of(areas, [&](const Rect& area) { return !area.Intersection(place).IsEmpty(); });
}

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
    for (Batch& batch : std::span(batches).first(used)) {
        batch.texture.reset();
        batch.areas.clear();
        batch.vertices.clear();
        batch.indices.clear();
        batch.triangles = 0;
    }
    used = 0;
}

int Painter::Triangles() const {
    int triangles = 0;
    for (const Batch& batch : std::span(batches).first(used))
        triangles += batch.triangles;
    return triangles;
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
    const Rect bounds = toScreen.Bounds(box).Intersection(clip);
    if (color.a == 0 || bounds.IsEmpty())
        return;
    if (tint.effect == SpriteEffect::Additive)
        color.a = 0;

    const SpriteFrame& shown = frame.With(tint.effect);
    const Vec2 drawn = toScreen.Bounds(box).Size() / (shown.pixels.Size() * part.Size());
    // Without the smaller copies that it is filtered from, it would look grainier than meant, and flicker as it moves.
    if (std::min(drawn.x, drawn.y) < Device::LargestDrawnFromMipmaps())
        shown.texture->WantMipmaps();
    Batch& batch = BatchFor(shown.texture, bounds);
    const int hub = static_cast<int>(batch.vertices.size());
    for (const Vec2& point : points) {
        const Vec2 position = toScreen(box.At(point));
        const Vec2 fraction = part.At(point);
        const Vec2 uv = shown.pixels.At({fraction.x, 1 - fraction.y}) / shown.texture->Size();
        batch.vertices.push_back({{position.x, size.y - position.y}, {Clamp01(uv.x), Clamp01(uv.y)}, color});
    }
    for (int last = hub + 2; last < static_cast<int>(batch.vertices.size()); ++last) {
        batch.indices.insert(batch.indices.end(), {hub, last - 1, last});
        ++batch.triangles;
    }
}

Painter::Batch& Painter::BatchFor(const std::shared_ptr<Texture>& texture, const Rect& bounds) {
    // A pixel's width around the shape, for the filtering at its edge.
    const Rect reach{bounds.min - Vec2(1), bounds.max + Vec2(1)};
    for (size_t index = used; index-- > 0;) {
        Batch& batch = batches[index];
        if (batch.texture == texture && batch.clip == clip) {
            batch.bounds = Union(batch.bounds, bounds);
            Cover(batch.areas, bounds);
            return batch;
        }
        if (!batch.bounds.Intersection(reach).IsEmpty() && Covers(batch.areas, reach))
            break;
    }
    if (used == batches.size())
        batches.emplace_back();
    Batch& batch = batches[used++];
    batch.texture = texture;
    batch.clip = clip;
    batch.bounds = bounds;
    Cover(batch.areas, bounds);
    return batch;
}

void Painter::Show(Color background, Color bars) const {
    if (!PrepareTextures()) {
        ++picturesHeld;
        return;
    }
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
    if (view.w < output.x)
        FillBarsBeside(view);
    SDL_RenderPresent(renderer);
}

void Painter::FillBarsBeside(const SDL_Rect& picture) {
    // A few columns of each edge, blurred far along it, so that the bars show its colours rather than its shapes, and
    // dimmed, so that the eye stays on the picture.
    constexpr int edgeColumns = 8;
    constexpr int blurRadius = 24;
    constexpr uint8_t dimmed = 140;
    SDL_Renderer* renderer = Device::Handle();
    SDL_Point output{};
    SDL_GetRendererOutputSize(renderer, &output.x, &output.y);
    const int right = picture.x + picture.w;
    if (picture.x <= 0 || picture.w < edgeColumns || picture.h <= 0)
        return;
    SDL_RenderSetViewport(renderer, nullptr);
    Pixels edges(2 * edgeColumns, picture.h);
    for (const int side : {0, 1}) {
        const SDL_Rect edge{side == 0 ? picture.x : right - edgeColumns, picture.y, edgeColumns, picture.h};
        Pixels read(edgeColumns, picture.h);
        if (SDL_RenderReadPixels(renderer, &edge, SDL_PIXELFORMAT_RGBA32, read.data.data(), read.BytesPerRow()) != 0)
            throw std::runtime_error(SDL_GetError());
        read.Blur(blurRadius);
        for (int y = 0; y < picture.h; ++y) {
            for (int x = 0; x < edgeColumns; ++x)
                edges.At(side * edgeColumns + x, y) = read.At(x, y);
        }
    }
    const std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> texture(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, edges.width, edges.height),
        SDL_DestroyTexture);
    if (!texture || SDL_UpdateTexture(texture.get(), nullptr, edges.data.data(), edges.BytesPerRow()) != 0)
        throw std::runtime_error(SDL_GetError());
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture.get(), dimmed, dimmed, dimmed);
    const SDL_Rect leftEdge{0, 0, edgeColumns, picture.h};
    const SDL_Rect rightEdge{edgeColumns, 0, edgeColumns, picture.h};
    const SDL_Rect leftBar{0, picture.y, picture.x, picture.h};
    const SDL_Rect rightBar{right, picture.y, output.x - right, picture.h};
    SDL_RenderCopy(renderer, texture.get(), &leftEdge, &leftBar);
    SDL_RenderCopy(renderer, texture.get(), &rightEdge, &rightBar);
}

int Painter::PicturesHeld() {
    return picturesHeld;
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

// A page that is still being decoded, or would take the frame's uploads beyond their share, keeps the last picture on
// the screen, where it would have held up the game. What is left of that share goes to pages asked for ahead.
bool Painter::PrepareTextures() const {
    bool isReady = true;
    float uploaded = 0;
    for (const Batch& batch : std::span(batches).first(used)) {
        const Texture::Readiness readiness = batch.texture->Prepare();
        const float pixels = batch.texture->Size().x * batch.texture->Size().y;
        if (readiness == Texture::Readiness::Decoded && (uploaded == 0 || uploaded + pixels <= uploadedAFrame)) {
            batch.texture->Handle();
            uploaded += pixels;
        } else if (readiness != Texture::Readiness::Uploaded) {
            isReady = false;
        }
    }
    Texture::UploadAhead(uploadedAFrame - uploaded, uploaded == 0);
    if (isReady)
        UploadTextures();
    return isReady;
}

// Before any drawing, because a texture may get its pixels from another painter.
void Painter::UploadTextures() const {
    for (const Batch& batch : std::span(batches).first(used))
        batch.texture->Handle();
}

void Painter::Submit() const {
    const bool needsStraight = Device::NeedsStraightAlpha();
    std::vector<Vertex> straight;
    SDL_Renderer* renderer = Device::Handle();
    for (const Batch& batch : std::span(batches).first(used)) {
        SDL_Texture* texture = batch.texture->Handle();
        const SDL_Rect area = FromTop(batch.clip, size.y);
        if (!texture || SDL_RectEmpty(&area))
            continue;
        if (needsStraight) {
            straight.clear();
            for (const Vertex& vertex : batch.vertices)
                straight.push_back({vertex.position, vertex.uv, vertex.color.Straight()});
        }
        const Vertex& first = (needsStraight ? straight : batch.vertices).front();
        constexpr int stride = sizeof(Vertex);
        SDL_RenderSetClipRect(renderer, &area);
        SDL_RenderGeometryRaw(renderer, texture, &first.position.x, stride,
                              reinterpret_cast<const SDL_Color*>(&first.color), stride, &first.uv.x, stride,
                              static_cast<int>(batch.vertices.size()), batch.indices.data(),
                              static_cast<int>(batch.indices.size()), sizeof(int));
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}
