#include "engine/assets/content.h"
#include "engine/assets/sprite.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "platform/bundles/bundle.h"
#include "platform/bundles/bundle_loader.h"
#include "platform/storage/files.h"
#include "support/frames.h"
#include "support/services_fixture.h"
#include "support/zips.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

namespace {

const std::string remoteLink = "planets/planet-bugs";

// Reads files for a loader as ReadFile does, but holds a read of one of the names given until it is let go, so that a
// test can tell what the loader's lane is doing and come between its steps.
class HeldReads {
public:
    explicit HeldReads(std::set<std::string> held) : held(std::move(held)) {}
    HeldReads(const HeldReads&) = delete;
    HeldReads& operator=(const HeldReads&) = delete;

    BundleLoader::ReadBytes Reader() {
        return [this](const std::filesystem::path& file) {
            {
                std::unique_lock lock(mutex);
                const bool isByTheGame = std::this_thread::get_id() == game;
                begun.insert(file.filename());
                byTheGame += isByTheGame;
                changed.notify_all();
                // The game's own thread is never held, so that such a read fails the test rather than stall it.
                changed.wait(lock, [&] { return isByTheGame || !held.contains(file.filename()); });
            }
            return ReadFile(file);
        };
    }
    // Whether a read of that name began within a while.
    bool HasBegun(const std::string& name) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(10), [&] { return begun.contains(name); });
    }
    void Let(const std::string& name) {
        const std::scoped_lock lock(mutex);
        held.erase(name);
        changed.notify_all();
    }
    void LetAll() {
        const std::scoped_lock lock(mutex);
        held.clear();
        changed.notify_all();
    }
    int ByTheGame() {
        const std::scoped_lock lock(mutex);
        return byTheGame;
    }

private:
    const std::thread::id game = std::this_thread::get_id();
    std::mutex mutex;
    std::condition_variable changed;
    std::set<std::string> held;
    std::set<std::string> begun;
    int byTheGame = 0;
};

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

// A frame that waited for the disk would hold the picture on the screen. Tests and scripts, whose lanes answer on the
// next frame, read it there all the same.
TEST(Bundles, AShippedOneIsReadBesideTheGameAndStillGivenOnceOrNull) {
    const TestServices services;
    const std::thread::id game = std::this_thread::get_id();
    for (const LaneMode mode : {LaneMode::WhenDone, LaneMode::ByNextFrame}) {
        const bool byNextFrame = mode == LaneMode::ByNextFrame;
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
        BundleLoader loader(Services::DataFolder() / "bundle-cache", read, mode);
        {
            const auto first = loader.Load("creatures-hybrids");
            const auto second = loader.Load("creatures-hybrids");
            // One frame to look for a loaded copy, and the next for the reading.
            PlayFrames(2);
            EXPECT_TRUE(first.IsDone() || !byNextFrame);
            const auto bundle = first.IsDone() ? first.Result() : Await(first);
            ASSERT_TRUE(bundle);
            EXPECT_EQ(second.Result(), bundle);
            EXPECT_EQ(Await(loader.Load("creatures-hybrids")), bundle);
            EXPECT_EQ(reads, 1);
            EXPECT_EQ(readsByTheGame, 0) << byNextFrame;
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
        EXPECT_EQ(readsByTheGame, 0) << byNextFrame;
    }
}

// A shipped bundle's pages are read from its file whenever they are drawn, so that unpacking it reads of each only what
// tells its size: read whole, a planet's 7 MB of pages passed through the heap, which kept some of that room after.
TEST(Bundles, AShippedOneReadsOnlyItsPagesSizesAndDrawsThemFromItsFile) {
    const TestServices services;
    const std::filesystem::path file = Content::Find("bundles/creatures-hybrids").value();
    const std::string zip = ReadFile(file).value();
    const Bundle::Unpacked unpacked = Bundle::Unpack(zip, file);
    ASSERT_FALSE(unpacked.pages->empty());
    for (const auto& [page, png] : *unpacked.pages)
        EXPECT_LE(png.size(), Pixels::pngHeadLength) << page;
    EXPECT_EQ(unpacked.stamps->size(), unpacked.pages->size());

    const Bundle bundle("creatures-hybrids", unpacked, file);
    const Sprite sprite("creatures/hybrids/12");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite.Frame()->texture->Size(), Pixels::SizeOfPng(Unzipped(zip).at("atlases/creatures_0.png")));
    EXPECT_TRUE(sprite.Frame()->texture->Handle());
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
    EXPECT_TRUE(Await(Services::Bundles().FindDownloaded(remoteLink)));
    Services::SetMode(Service::Web, ServiceMode::Ok);
}

// Whichever step beside the game a download has reached when it is given up, it ends at once with null, it leaves the
// cached copy as it was, and the download asked for next is the only one of that bundle.
TEST(Bundles, ADownloadGivenUpWhileItIsReadBesideTheGameEndsThereAndThen) {
    const TestServices services;
    const auto cached = Services::DataFolder() / "bundle-cache/planet-bugs";
    // Another sound bundle, so that a copy written over it would show.
    const std::string old = Content::Read("remote/events/event-bugs");
    const std::pair<std::string, BundleLoader::Source> steps[] = {
        {"the cached copy read", BundleLoader::Source::CacheOrWeb},
        {"the fetched copy unpacked", BundleLoader::Source::Web},
    };
    for (const auto& [step, source] : steps) {
        WriteFile(cached, old);
        HeldReads reads({"ahead", "behind"});
        std::optional<BundleLoader> loader(std::in_place, Services::DataFolder() / "bundle-cache", reads.Reader());
        // These hold up the lane, ahead of the download's step and behind it.
        const auto ahead = loader->FindDownloaded("planets/ahead");
        PlayFrames();
        ASSERT_TRUE(reads.HasBegun("ahead")) << step;

        const auto first = loader->Download(remoteLink, 0, source);
        PlayFrames(2);
        for (int frame = 0; frame < 600 && source == BundleLoader::Source::Web &&
                            (first.BytesExpected() == 0 || first.BytesReceived() < first.BytesExpected());
             ++frame)
            PlayFrames();
        loader->GiveUp(remoteLink);
        EXPECT_TRUE(first.IsDone() && !first.Result()) << step;

        // On its way over the web for some frames yet.
        const auto second = loader->Download(remoteLink, 0, BundleLoader::Source::Web);
        const auto behind = loader->FindDownloaded("planets/behind");
        PlayFrames();
        reads.Let("ahead");
        ASSERT_TRUE(reads.HasBegun("behind")) << step;
        // The step that was given up has been answered by now.
        PlayFrames(3);
        EXPECT_FALSE(second.IsDone()) << step;
        EXPECT_TRUE(loader->Download(remoteLink, 0, BundleLoader::Source::Web) == second) << step;
        EXPECT_FALSE(first.Result()) << step;

        // Whatever was left for the lane is done as the loader goes.
        reads.LetAll();
        loader.reset();
        EXPECT_TRUE(ReadFile(cached) == old) << step;
        EXPECT_EQ(reads.ByTheGame(), 0) << step;
    }
}

// A fetched copy is unpacked beside the game, then mounted and given to whoever asked on one frame. Given up while it
// is unpacked, it is neither mounted nor cached.
TEST(Bundles, ADownloadGivenUpAsItIsUnpackedLeavesTheCachedCopyAsItWas) {
    const TestServices services;
    const auto cached = Services::DataFolder() / "bundle-cache/planet-bugs";
    const std::string old = Content::Read("remote/events/event-bugs");
    WriteFile(cached, old);
    std::optional<BundleLoader> loader(std::in_place, Services::DataFolder() / "bundle-cache");
    // Slow enough to be given up while its unpacking is still to be answered.
    loader->SlowDown(0.3);
    const auto download = loader->Download(remoteLink, 0, BundleLoader::Source::Web);
    PlayFrames(3);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    PlayFrames(1);
    ASSERT_FALSE(download.IsDone());
    loader->GiveUp(remoteLink);
    EXPECT_FALSE(download.Result());
    PlayFrames(2);
    // Whatever was left for the lane is done as the loader goes.
    loader.reset();
    EXPECT_TRUE(ReadFile(cached) == old);
}

// The cached copy stays as it was, and the game plays with the download.
TEST(Bundles, ADownloadThatCannotBeCachedIsStillGivenWithAWarning) {
    const TestServices services;
    Services::SetMode(Service::Disk, ServiceMode::Fail);
    std::string log;
    {
        const Log::Handler handler([&](LogLevel level, const std::string& line) {
            if (level == LogLevel::Warning)
                log += line + '\n';
        });
        EXPECT_TRUE(Await(Services::Bundles().Download(remoteLink)));
        PlayFrames(1);
    }
    Services::SetMode(Service::Disk, ServiceMode::Ok);
    EXPECT_NE(log.find("bundle-cache/planet-bugs"), log.npos) << log;
    EXPECT_FALSE(std::filesystem::exists(Services::DataFolder() / "bundle-cache/planet-bugs"));
}

// A new version of a bundle replaces the copy that is still loaded, rather than being that copy.
TEST(Bundles, AFreshDownloadTakesTheLoadedCopysPlace) {
    const TestServices services;
    const auto loaded = Await(Services::Bundles().Download(remoteLink));
    ASSERT_TRUE(loaded);
    const auto fresh = Await(Services::Bundles().Download(remoteLink, 0, BundleLoader::Source::Web));
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, loaded);
    EXPECT_EQ(Services::Bundles().FindLoaded("planet-bugs"), fresh);
}

// A damaged copy, or one with a page that no picture could be, is dropped from the cache rather than read again at
// every load, and the next download that succeeds takes its place.
TEST(Bundles, AMissingOrDamagedOneIsAFailedLoad) {
    const TestServices services;
    EXPECT_FALSE(Await(Services::Bundles().Load("no-such-bundle")));
    EXPECT_FALSE(Await(Services::Bundles().Download("planets/..")));

    const std::string sound = Content::Read("remote/" + remoteLink);
    std::string flipped = sound;
    flipped[flipped.size() / 2] ^= 1;
    const auto withPage = [&sound](const std::function<void(std::string&)>& damage) {
        std::map<std::string, std::string> entries = Unzipped(sound);
        damage(entries.at("atlases/regions_0.png"));
        return Zipped(entries);
    };
    // The header claims what a 17 GB page would need; the other page's pixels break off halfway.
    const std::string huge = withPage([](std::string& png) { png.replace(16, 8, "\0\0\xff\xff\0\0\xff\xff", 8); });
    const std::string broken = withPage([](std::string& png) { png.resize(png.size() / 2); });
    const auto cached = Services::DataFolder() / "bundle-cache/planet-bugs";
    for (const std::string& damaged : {flipped, sound.substr(0, sound.size() / 2), std::string(), huge, broken}) {
        WriteFile(cached, damaged);
        Services::SetMode(Service::Web, ServiceMode::Fail);
        std::string log;
        {
            const Log::Handler handler([&](LogLevel, const std::string& line) { log += line + '\n'; });
            EXPECT_FALSE(Await(Services::Bundles().Download(remoteLink)));
        }
        EXPECT_NE(log.find("The bundle \"planet-bugs\" from " + cached.string() + " cannot be loaded: "), log.npos)
            << log;
        PlayFrames(1);
        EXPECT_FALSE(std::filesystem::exists(cached)) << log;
        // Only a sound download takes its place.
        Services::SetMode(Service::Web, ServiceMode::Ok);
        EXPECT_TRUE(Await(Services::Bundles().Download(remoteLink)));
        // It is cached beside the game, by the next frame.
        PlayFrames(1);
        EXPECT_TRUE(ReadFile(cached) == sound);
    }
}

} // namespace
