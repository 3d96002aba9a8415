#pragma once

#include "engine/core/request.h"

#include <filesystem>
#include <string>

struct ShareContent {
    std::string subject = {};
    std::string text = {};
    std::string picturePng = {};     // The bytes of a picture, if there is one.
    std::filesystem::path file = {}; // A file to send along, if it exists.
};

enum class ShareResult { Unknown, Shared, Cancelled, Failed };

// Sharing on a desktop: each share becomes a folder under "shared" in the data folder, for the player to pass on.
class ShareService : public Owner {
public:
    Request<ShareResult> Share(ShareContent content);

    // Raised with the folder just before a share reports success, so that the player can be told where it is.
    Event<const std::filesystem::path&> Delivered;
};
