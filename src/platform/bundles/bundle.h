#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

class Atlas;

// A loaded content bundle: pictures, which can be drawn while it is kept, and named assets such as tables.
// To unload a bundle, let go of it and of the request that brought it.
class Bundle {
public:
    // Throws when the bytes are not a sound bundle. A bundle read from a file that stays as it is, such as one that
    // ships with the game, reads its pictures from there again whenever they are drawn, rather than keep them.
    Bundle(std::string name, std::string_view zip, const std::filesystem::path& file = {});

    const std::string& Name() const { return name; }

    bool Contains(const std::string& asset) const { return assets.contains(asset); }
    // The bytes of an asset. Throws when there is none.
    const std::string& Read(const std::string& asset) const;

    // Keep this to go on drawing the bundle's pictures after letting go of the bundle.
    const std::shared_ptr<Atlas>& Sprites() const { return atlas; }

private:
    std::string name;
    std::map<std::string, std::string> assets;
    std::shared_ptr<Atlas> atlas;
};
