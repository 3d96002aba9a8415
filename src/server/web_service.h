#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct WebReply {
    int status = 200;
    std::string body = {};
    const char* contentType = "text/plain";
};

// A file that the service hands out as it stands.
struct WebFile {
    std::filesystem::path path;
    const char* contentType = "application/zip";
};

// The publisher's web service, as the game calls it in its own process and as glimmerfen-server serves it.
// It holds no state, and may be called from any thread.
struct WebService {
    // `path` is without its query.
    WebReply Handle(std::string_view path, int64_t now) const;
    // The file that `path` asks for, where it asks for one, such as a bundle. Handle answers such a path with the
    // file's bytes; a server may rather send it from the disk as it goes.
    std::optional<WebFile> File(std::string_view path) const;

    // The baked content. Only what lies in its folder "remote" is handed out.
    std::filesystem::path contentFolder;
    // Where the players are. When that is not known, they are asked for their consent.
    std::string country;
};

// Whether a name is safe to put after a folder: letters, digits and "-_." only, and no dot in front.
bool IsPlainFileName(std::string_view name);
