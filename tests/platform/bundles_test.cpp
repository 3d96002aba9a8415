#include "engine/assets/content.h"
#include "engine/assets/sprite.h"
#include "engine/core/log.h"
#include "platform/bundles/bundle_loader.h"
#include "platform/storage/files.h"
#include "support/services_fixture.h"

#include <atomic>
#include <thread>

namespace {

const std::string remoteLink = "planets/planet-bugs";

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
