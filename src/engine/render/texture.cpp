#include "engine/render/texture.h"

#include "engine/core/log.h"
#include "engine/render/device.h"

#include <SDL.h>

#include <future>

namespace {

// Each holds a whole page in memory until it is uploaded.
constexpr size_t mostDecodingAtOnce = 2;

std::vector<std::weak_ptr<Texture>> expected;

} // namespace

struct Texture::Decoding {
    std::future<Pixels> result;
};

Texture::Texture(std::string png)
    : size(Pixels::SizeOfPng(png)), paint([png = std::move(png)] { return Pixels::FromPng(png); }) {}

Texture::Texture(Vec2 size, std::function<Pixels()> paint) : size(size), paint(std::move(paint)) {}

Texture::Texture(Vec2 size) : Texture(size, [size] { return Pixels(ToInt(size.x), ToInt(size.y)); }) {
    isSheet = true;
}

Texture::~Texture() {
    if (handle && Device::IsOpen())
        SDL_DestroyTexture(handle);
}

void Texture::Paste(Pixels pixels, int left, int top) {
    patches.push_back({std::move(pixels), left, top});
}

SDL_Texture* Texture::Handle() {
    if (paint || decoding)
        Guarded([this] { Create(); });
    for (const Patch& patch : std::exchange(patches, {}))
        Upload(patch.pixels, patch.left, patch.top);
    return handle;
}

void Texture::Create() {
    const Pixels pixels = decoding ? std::exchange(decoding, nullptr)->result.get() : std::exchange(paint, nullptr)();
    handle = SDL_CreateTexture(Device::Handle(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width,
                               pixels.height);
    if (!handle)
        throw std::runtime_error(SDL_GetError());
    Device::SetUp(handle);
    Upload(pixels, 0, 0);
    if (!isSheet)
        Device::MakeMipmaps(handle);
}

void Texture::Upload(const Pixels& pixels, int left, int top) {
    const SDL_Rect area{left, top, pixels.width, pixels.height};
    if (Device::NeedsStraightAlpha())
        SDL_UpdateTexture(handle, &area, pixels.Straight().data.data(), pixels.BytesPerRow());
    else
        SDL_UpdateTexture(handle, &area, pixels.data.data(), pixels.BytesPerRow());
}

void Texture::ExpectSoon(const std::shared_ptr<Texture>& texture) {
    std::erase_if(expected, [](const auto& other) { return other.expired(); });
    expected.push_back(texture);
}

void Texture::LoadAhead() {
    std::erase_if(expected, [](const auto& weak) {
        const auto texture = weak.lock();
        return !texture || (!texture->paint && !texture->decoding);
    });
    for (size_t index = 0; index < std::min(expected.size(), mostDecodingAtOnce); ++index) {
        const auto texture = expected[index].lock();
        if (!texture->decoding) {
            texture->decoding =
                std::make_unique<Decoding>(std::async(std::launch::async, std::exchange(texture->paint, nullptr)));
        } else if (texture->decoding->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            // One upload is enough for a frame.
            texture->Handle();
            return;
        }
    }
}
