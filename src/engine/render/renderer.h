#pragma once

#include "engine/assets/sprite.h"

#include <filesystem>

class Node;
class Painter;

// Turns the scene into pictures: in the window, in a file, or in a sprite.
class Renderer {
public:
    // Draws the scene in the window, with bars round the display.
    static void DrawScene();
    // Only records it, which needs no device. Letters drawn for the first time may wait for the next frame (see
    // Font::GlyphOf), but never in a shot or a snapshot.
    static void Record(Painter& painter);
    // Starts decoding the pages that a subtree draws, its inactive parts too, so that they are on the device by the
    // time it shows.
    static void PreparePictures(const Node& root);
    // Writes it to a PNG of the display's size, window or not. Throws when the file cannot be written.
    static void SaveShot(const std::filesystem::path& path);

    // A snapshot, so many pixels large and blurred over so many of them: of what the camera sees, which leaves out the
    // overlay canvases; or of an active subtree within its root's rectangle, on a clear ground, on the display or off
    // it. It shows this moment, but touches the device only when it is first drawn or read.
    static Sprite Capture(Vec2 size, int blur = 0);
    static Sprite Capture(Node& root, Vec2 size, int blur = 0);

    // A snapshot, or any other sprite, as the bytes of a PNG; no bytes for no sprite.
    static std::string ToPng(const Sprite& sprite);
};
