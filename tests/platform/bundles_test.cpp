#include "engine/assets/content.h"
#include "engine/assets/sprite.h"
#include "engine/core/log.h"
#include "platform/bundles/bundle_loader.h"
#include "platform/storage/files.h"
#include "support/services_fixture.h"

#include <zip.h>

#include <atomic>
#include <thread>

namespace {

const std::string remoteLink = "planets/planet-bugs";

// A zip file that holds these entries.
std::string Zipped(const std::map<std::string, std::string>& entries) {
    zip_error_t error;
    zip_source_t* source = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_source_keep(source);
    zip_t* zip = zip_open_from_source(source, ZIP_TRUNCATE, &error);
    for (const auto& [name, bytes] : entries)
        zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
    zip_close(zip);
    zip_source_open(source);
    zip_source_seek(source, 0, SEEK_END);
    std::string bytes(static_cast<size_t>(zip_source_tell(source)), '\0');
    zip_source_seek(source, 0, SEEK_SET);
    zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    zip_source_free(source);
    return bytes;
}

TEST(Bundles, ShareOneLoadAndShowTheirSpritesWhileKept) {
    const TestServices services;
    const Sprite sprite("regions/planet_1/2");
    EXPECT_FALSE(sprite);

    std::shared_ptr<Atlas> atlas;
    {
        const auto first = Services::Bundles().Load("planet-1");
        const auto second = Services::Bundles().Load("planet-1");
        const auto bundle = Await(first);
        ASSERT_TRUE(bundle);
        EXPECT_EQ(second.Result(), bundle);
        EXPECT_EQ(Await(Services::Bundles().Load("planet-1")), bundle);
        atlas = bundle->Sprites();
    }
    EXPECT_FALSE(Services::Bundles().FindLoaded("planet-1"));
    EXPECT_TRUE(sprite);
    atlas.reset();
    EXPECT_FALSE(sprite);
}

// A frame that waited for the disk would hold the picture on the screen.
TEST(Bundles, AShippedOneIsReadBesideTheGameAndStillGivenOnceOrNull) {
    const TestServices services;
    const std::thread::id game = std::this_thread::get_id();
    std::atomic<int> reads = 0;
    std::atomic<int> readsByTheGame = 0;
    std::optional<std::string> damage;
    const auto read = [&](const std::filesystem::path& file) -> std::optional<std::string> {
        ++reads;
        readsByTheGame += std::this_thread::get_id() == game;
        std::optional<std::string> bytes = ReadFile(file);
        if (bytes && damage)
            bytes = *damage == "missing" ? std::nullopt : std::optional(bytes->substr(0, bytes->size() / 2));
        return bytes;
    };
    BundleLoader loader(Services::DataFolder() / "bundle-cache", read);
    {
        const auto first = loader.Load("creatures-hybrids");
        const auto second = loader.Load("creatures-hybrids");
        const auto bundle = Await(first);
        ASSERT_TRUE(bundle);
        EXPECT_EQ(second.Result(), bundle);
        EXPECT_EQ(Await(loader.Load("creatures-hybrids")), bundle);
        EXPECT_EQ(reads, 1);
        EXPECT_EQ(readsByTheGame, 0);
    }
    for (const std::string kind : {"missing", "damaged"}) {
        damage = kind;
        std::string log;
        {
            const Log::Handler handler([&](LogLevel, const std::string& line) { log += line + '\n'; });
            EXPECT_FALSE(Await(loader.Load("creatures-hybrids"))) << kind;
        }
        EXPECT_NE(log.find(kind == "missing" ? "There is no bundle \"creatures-hybrids\""
                                             : "The bundle \"creatures-hybrids\" from "),
                  log.npos)
            << log;
    }
    EXPECT_EQ(readsByTheGame, 0);
}

// A sound zip may still hold a damaged index or page, which only the game's thread finds as it mounts the pictures.
TEST(Bundles, AShippedOneWithDamagedPicturesIsAFailedLoad) {
    const TestServices services;
    const std::string page(64, 'x');
    const std::string line = "creatures/hybrids/00\tpage\t0\t0\t8\t8\t8\t8\t0.5\t0.5\t0\t0\t0\t0\n";
    const std::vector<std::pair<std::string, std::map<std::string, std::string>>> damages = {
        {"an index line", {{"sprites.txt", "creatures/hybrids/00\tpage\n"}, {"page", page}}},
        {"a page that is no picture", {{"sprites.txt", line}, {"page", page}}},
        {"a page that it lacks", {{"sprites.txt", line}}},
    };
    for (const auto& [damage, entries] : damages) {
        const std::string zip = Zipped(entries);
        BundleLoader loader(Services::DataFolder() / "bundle-cache",
                            [&](const std::filesystem::path&) { return std::optional(zip); });
        std::string log;
        {
            const Log::Handler handler([&](LogLevel, const std::string& line) { log += line + '\n'; });
            EXPECT_FALSE(Await(loader.Load("creatures-hybrids"))) << damage;
        }
        EXPECT_NE(log.find("The bundle \"creatures-hybrids\" from "), log.npos) << damage << ": " << log;
        EXPECT_FALSE(Sprite::Exists("creatures/hybrids/00")) << damage;
    }
}

TEST(Bundles, ACachedCopyServesOfflineUntilItIsCleared) {
    const TestServices services;
    {
        const auto download = Services::Bundles().Download(remoteLink);
        EXPECT_TRUE(Await(download));
        EXPECT_EQ(download.BytesReceived(), std::ssize(Content::Read("remote/" + remoteLink)));
    }
    Services::SetMode(Service::Web, ServiceMode::Fail);
    EXPECT_TRUE(Await(Services::Bundles().Download(remoteLink)));
    EXPECT_FALSE(Await(Services::Bundles().Download(remoteLink, 0, BundleLoader::Source::Web)));
    EXPECT_TRUE(Services::Bundles().FindDownloaded(remoteLink));
    Services::SetMode(Service::Web, ServiceMode::Ok);
}

TEST(Bundles, AMissingOrDamagedOneIsAFailedLoad) {
    const TestServices services;
    EXPECT_FALSE(Await(Services::Bundles().Load("no-such-bundle")));
    EXPECT_FALSE(Await(Services::Bundles().Download("planets/..")));

    const std::string sound = Content::Read("remote/" + remoteLink);
    std::string flipped = sound;
    flipped[flipped.size() / 2] ^= 1;
    const auto cached = Services::DataFolder() / "bundle-cache/planet-bugs";
    for (const std::string& damaged : {flipped, sound.substr(0, sound.size() / 2), std::string()}) {
        WriteFile(cached, damaged);
        Services::SetMode(Service::Web, ServiceMode::Fail);
        std::string log;
        {
            const Log::Handler handler([&](LogLevel, const std::string& line) { log += line + '\n'; });
            EXPECT_FALSE(Await(Services::Bundles().Download(remoteLink)));
        }
        EXPECT_NE(log.find("The bundle \"planet-bugs\" from " + cached.string() + " cannot be loaded: "), log.npos)
            << log;
        EXPECT_TRUE(ReadFile(cached) == damaged);
        // Only a sound download takes its place.
        Services::SetMode(Service::Web, ServiceMode::Ok);
        EXPECT_TRUE(Await(Services::Bundles().Download(remoteLink)));
        EXPECT_TRUE(ReadFile(cached) == sound);
    }
}

} // namespace
