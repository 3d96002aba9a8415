#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

#include <filesystem>

// Hands a text, with a file or a picture if there is one, to the device's sharing at the end of the frame.
class ShareController : public Component {
public:
    void Share(std::string text) { ShareWithPath(std::move(text), {}); }
    // A file that does not exist is left out.
    void ShareWithPath(std::string text, std::filesystem::path path);
    // The picture is first written to the data folder, and stays there.
    void ShareWithTexture(std::string text, Sprite picture);

private:
    static Routine SendFile(std::string text, std::filesystem::path path);
    static Routine SendPicture(std::string text, Sprite picture);
};
