#pragma once

#include "engine/render/pixels.h"

#include <functional>
#include <memory>

struct SDL_Texture;

// A picture on the video device. Nothing is decoded or uploaded until it is first drawn, and no copy stays in memory
// after that. It may outlive the device.
class Texture {
public:
    // A page of pictures, whose PNG `read` gives each time it is needed: when the page is first drawn, and again after
    // it has been let go. Throws when the bytes are no PNG.
    explicit Texture(const std::function<std::string()>& read);
    // `paint` is called once, when the pixels are needed.
    Texture(Vec2 size, std::function<Pixels()> paint);
    // A clear sheet, to be filled bit by bit with Paste. A sheet grown from a smaller one begins with that one's
    // picture at its top left, copied on the device, so that only what is pasted afterwards is uploaded.
    explicit Texture(Vec2 size, std::shared_ptr<Texture> grownFrom = nullptr);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    Vec2 Size() const { return size; }
    void Paste(Pixels pixels, int left, int top);

    // Uploads what is outstanding, and decodes a page first if it must. None when that has failed, which is a fault.
    SDL_Texture* Handle();

    // For a window, which must not wait for a page: whether the texture is on the device, or has been decoded on
    // another thread and only waits to be uploaded, or is still being decoded there (which this starts).
    enum class Readiness { Uploaded, Decoded, Decoding };
    Readiness Prepare();
    // For a page about to be drawn, such as a popup's before it shows: starts decoding it, and lets a frame that
    // uploads nothing else upload it before it is drawn. How far it has come.
    Readiness PrepareAhead();
    // Uploads pages that were prepared ahead and have been decoded, of at most so many pixels in all, or else one
    // larger page when the frame has uploaded nothing yet.
    static void UploadAhead(float pixels, bool isFirstUpload);

    // Smaller copies for filtering, which a page gets only once it is drawn much smaller than its pixels, as they take
    // a third more memory.
    void WantMipmaps() { wantsMipmaps = true; }
    bool WantsMipmaps() const { return wantsMipmaps; }

    // Pages that have not been drawn for so many seconds leave the device, and are decoded again when next drawn.
    static void LetGoOfPagesIdleFor(double seconds);
    static int PagesUploaded();
    // How many pixels all textures have sent to the device so far.
    static int64_t PixelsUploaded();

private:
    struct Decoding;
    struct Patch {
        Pixels pixels;
        int left;
        int top;
    };

    void Create();
    void CreateSheet();
    void Upload(const Pixels& pixels, int left, int top);
    void LetGo();

    Vec2 size;
    std::function<std::string()> read; // Only a page has it.
    std::function<Pixels()> paint;
    std::shared_ptr<Texture> grownFrom; // Only a sheet may have it, until it is on the device.
    std::unique_ptr<Decoding> decoding;
    std::vector<Patch> patches;
    bool isSheet = false;
    bool isAhead = false;
    bool wantsMipmaps = false;
    bool hasMipmaps = false;
    bool hasFailed = false;
    double lastDrawn = 0;
    SDL_Texture* handle = nullptr;
};
