#pragma once

#include "engine/render/pixels.h"

#include <functional>
#include <memory>

struct SDL_Texture;

// A picture on the video device. Nothing is decoded or uploaded until it is first drawn, and nothing stays in memory
// after that. It may outlive the device.
class Texture {
public:
    // Throws when the bytes are no PNG.
    explicit Texture(std::string png);
    // `paint` is called once, when the pixels are needed.
    Texture(Vec2 size, std::function<Pixels()> paint);
    // A clear sheet, to be filled bit by bit with Paste.
    explicit Texture(Vec2 size);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    Vec2 Size() const { return size; }
    void Paste(Pixels pixels, int left, int top);

    // Uploads what is outstanding. None when that has failed, which is a fault.
    SDL_Texture* Handle();

    // A PNG that will be needed soon is decoded on another thread, if a window calls LoadAhead between its frames.
    static void ExpectSoon(const std::shared_ptr<Texture>& texture);
    static void LoadAhead();

private:
    struct Decoding;
    struct Patch {
        Pixels pixels;
        int left;
        int top;
    };

    void Create();
    void Upload(const Pixels& pixels, int left, int top);

    Vec2 size;
    std::function<Pixels()> paint;
    std::unique_ptr<Decoding> decoding;
    std::vector<Patch> patches;
    bool isSheet = false;
    SDL_Texture* handle = nullptr;
};
