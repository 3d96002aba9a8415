#include "engine/render/texture.h"

#include "engine/core/log.h"
#include "engine/render/device.h"

#include <SDL.h>

#include <chrono>
#include <future>
#include <set>

namespace {

// Never destroyed, as textures held by other statics may go after it.
std::set<Texture*>& Pages() {
    static auto* const pages = new std::set<Texture*>;
    return *pages;
}

int64_t pixelsUploaded = 0;

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

struct Texture::Decoding {
    std::future<Pixels> result;

    bool IsDone() const { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
};

Texture::Texture(const std::function<std::string()>& read) : size(Pixels::SizeOfPng(read())), read(read) {
    Pages().insert(this);
}

Texture::Texture(Vec2 size, std::function<Pixels()> paint) : size(size), paint(std::move(paint)) {}

Texture::Texture(Vec2 size, std::shared_ptr<Texture> grownFrom)
    : size(size), grownFrom(std::move(grownFrom)), isSheet(true) {}

Texture::~Texture() {
    Pages().erase(this);
    // A decoding still under way is waited for, as it reads what this texture was given.
    decoding.reset();
    LetGo();
}

void Texture::Paste(Pixels pixels, int left, int top) {
    patches.push_back({std::move(pixels), left, top});
}

SDL_Texture* Texture::Handle() {
    lastDrawn = Now();
    if (!handle && !hasFailed && (paint || decoding || read || isSheet)) {
        Guarded([this] { Create(); });
        // A page that cannot be read is not tried again on every frame.
        hasFailed = !handle;
    }
    for (const Patch& patch : std::exchange(patches, {}))
        Upload(patch.pixels, patch.left, patch.top);
    if (handle && wantsMipmaps && !isSheet && !std::exchange(hasMipmaps, true))
        Device::MakeMipmaps(handle);
    return handle;
}

Texture::Readiness Texture::Prepare() {
    lastDrawn = Now();
    if (handle || !read || hasFailed)
        return Readiness::Uploaded;
    if (!decoding) {
        const auto decode = [read = read] { return Pixels::FromPng(read()); };
        decoding = std::make_unique<Decoding>(std::async(std::launch::async, decode));
    }
    return decoding->IsDone() ? Readiness::Decoded : Readiness::Decoding;
}

Texture::Readiness Texture::PrepareAhead() {
    const Readiness readiness = Prepare();
    isAhead = readiness != Readiness::Uploaded;
    return readiness;
}

void Texture::UploadAhead(float pixels, bool isFirstUpload) {
    for (Texture* page : Pages()) {
        const float size = page->size.x * page->size.y;
        if (page->isAhead && page->decoding && page->decoding->IsDone() && (size <= pixels || isFirstUpload)) {
            page->Handle();
            pixels -= size;
            isFirstUpload = false;
        }
    }
}

void Texture::Create() {
    isAhead = false;
    if (isSheet) {
        CreateSheet();
        return;
    }
    const Pixels pixels = decoding ? std::exchange(decoding, nullptr)->result.get()
                          : read   ? Pixels::FromPng(read())
                                   : std::exchange(paint, nullptr)();
    handle = SDL_CreateTexture(Device::Handle(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width,
                               pixels.height);
    if (!handle)
        throw std::runtime_error(SDL_GetError());
    Device::SetUp(handle);
    Upload(pixels, 0, 0);
}

namespace {

// What setting a render target changes, kept across drawing into another one. When the frame draws into the window,
// the renderer keeps all of it by itself, exactly; into a texture, it would reset all but the draw colour.
class RendererState {
public:
    explicit RendererState(SDL_Renderer* renderer) : renderer(renderer), target(SDL_GetRenderTarget(renderer)) {
        SDL_RenderGetLogicalSize(renderer, &logical.x, &logical.y);
        SDL_RenderGetScale(renderer, &scale.x, &scale.y);
        SDL_RenderGetViewport(renderer, &view);
        SDL_RenderGetClipRect(renderer, &clip);
        clips = SDL_RenderIsClipEnabled(renderer);
        SDL_GetRenderDrawColor(renderer, &color.r, &color.g, &color.b, &color.a);
    }
    RendererState(const RendererState&) = delete;
    RendererState& operator=(const RendererState&) = delete;

    ~RendererState() {
        if (SDL_GetRenderTarget(renderer) != target)
            SDL_SetRenderTarget(renderer, target);
        if (target) {
            SDL_Point now{};
            SDL_RenderGetLogicalSize(renderer, &now.x, &now.y);
            if (now.x != logical.x || now.y != logical.y)
                SDL_RenderSetLogicalSize(renderer, logical.x, logical.y);
            // The viewport and the clip are given in units of the scale.
            SDL_RenderSetScale(renderer, scale.x, scale.y);
            SDL_RenderSetViewport(renderer, &view);
            SDL_RenderSetClipRect(renderer, clips ? &clip : nullptr);
        }
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    }

private:
    SDL_Renderer* const renderer;
    SDL_Texture* const target;
    SDL_Point logical{};
    SDL_FPoint scale{};
    SDL_Rect view{};
    SDL_Rect clip{};
    bool clips = false;
    SDL_Color color{};
};

} // namespace

// A sheet is cleared on the device, which also copies over what the sheet it grew from holds: the processor neither
// makes nor uploads those pixels, however large the sheet. What the renderer was drawing into stays as it was, also
// when this fails.
void Texture::CreateSheet() {
    SDL_Renderer* renderer = Device::Handle();
    // This uploads what is still to be pasted on the smaller sheet.
    SDL_Texture* const smaller = grownFrom ? grownFrom->Handle() : nullptr;
    SDL_Texture* const sheet =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, ToInt(size.x), ToInt(size.y));
    if (!sheet)
        throw std::runtime_error(SDL_GetError());
    const RendererState kept(renderer);
    if (SDL_SetRenderTarget(renderer, sheet) != 0) {
        const std::string error = SDL_GetError();
        SDL_DestroyTexture(sheet);
        throw std::runtime_error(error);
    }
    handle = sheet;
    Device::SetUp(handle);

    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    if (smaller) {
        // Copied as it is, rather than laid over the clear.
        SDL_SetTextureBlendMode(smaller, SDL_BLENDMODE_NONE);
        const SDL_Rect area{0, 0, ToInt(grownFrom->size.x), ToInt(grownFrom->size.y)};
        SDL_RenderCopy(renderer, smaller, nullptr, &area);
        Device::SetUp(smaller);
    }
    grownFrom.reset();
}

void Texture::Upload(const Pixels& pixels, int left, int top) {
    pixelsUploaded += static_cast<int64_t>(pixels.width) * pixels.height;
    const SDL_Rect area{left, top, pixels.width, pixels.height};
    if (Device::NeedsStraightAlpha())
        SDL_UpdateTexture(handle, &area, pixels.Straight().data.data(), pixels.BytesPerRow());
    else
        SDL_UpdateTexture(handle, &area, pixels.data.data(), pixels.BytesPerRow());
}

void Texture::LetGo() {
    if (handle && Device::IsOpen())
        SDL_DestroyTexture(handle);
    handle = nullptr;
    hasMipmaps = false;
}

void Texture::LetGoOfPagesIdleFor(double seconds) {
    const double drawnSince = Now() - seconds;
    for (Texture* page : Pages()) {
        if (page->lastDrawn > drawnSince)
            continue;
        page->isAhead = false;
        // Letting go of a decoding that is under way would wait for it.
        if (page->decoding && page->decoding->IsDone())
            page->decoding.reset();
        page->LetGo();
    }
}

int64_t Texture::PixelsUploaded() {
    return pixelsUploaded;
}

int Texture::PagesUploaded() {
    return static_cast<int>(std::ranges::count_if(Pages(), [](const Texture* page) { return page->handle; }));
}
