#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

class Atlas;

// A loaded content bundle: pictures, which can be drawn while it is kept, and named assets such as tables.
// To unload a bundle, let go of it and of the request that brought it.
class Bundle {
public:
    // What tells that an entry of a file is still the one that was loaded.
    struct Stamp {
        std::uint32_t crc = 0;
        std::uint64_t size = 0;
    };
    // A bundle's bytes, unpacked and checked: the slow part of a load, which touches nothing else and so may be done
    // on another thread.
    struct Unpacked {
        std::map<std::string, std::string> assets;
        std::string index;
        std::shared_ptr<std::map<std::string, std::string>> pages;
        std::shared_ptr<std::map<std::string, Stamp>> stamps; // The pages that it reads again from its file.
    };
    // Throws when the bytes are not a sound bundle; the pages of one without a file, a downloaded one, must decode as
    // well. A bundle read from a file that stays as it is, such as one that ships with the game, reads its pictures
    // from there again whenever they are drawn, rather than keep them, and of each only its size here.
    static Unpacked Unpack(std::string_view zip, const std::filesystem::path& file = {});

    Bundle(std::string name, Unpacked unpacked, const std::filesystem::path& file = {});
    Bundle(std::string name, std::string_view zip, const std::filesystem::path& file = {})
        : Bundle(std::move(name), Unpack(zip, file), file) {}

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
