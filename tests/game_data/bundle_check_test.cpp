/*
 * Feeds altered copies of the game's downloadable bundles to the loader and checks which of them
 * it takes. One helper unpacks a bundle, edits or removes one table and packs it again; the other
 * plants the result in the bundle cache, makes the web service fail and asks for the download. The
 * outcome comes back as one string, either the word loaded or the errors logged meanwhile, and the
 * test searches it for an expected text. The check is handed to the loader before the first
 * download.
 */
#include "engine/assets/content.h"
#include "engine/core/log.h"
#include "game_data/download/bundle_check.h"
#include "platform/bundles/bundle_loader.h"
#include "platform/storage/files.h"
#include "support/frames.h"
#include "support/services_fixture.h"
#include "support/zips.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// One of the game's downloaded bundles with one of its tables changed.
std::string Changed(const std::string& link, const std::string& table, const std::function<void(Json&)>& change) {
    std::map<std::string, std::string> entries = Unzipped(Content::Read("remote/" + link));
    // An empty change takes the table out instead of editing it, which is how the nullptr case
    // gets a bundle without its table.
    if (!change) {
        entries.erase(table);
        return Zipped(entries);
    }
    // A table name that the bundle lacks makes at() throw, rather than adding a new entry that
    // nothing would read.
    Json json = Json::parse(entries.at(table));
    change(json);
    entries[table] = json.dump();
    return Zipped(entries);
}

// The cached copy is what the web service would have sent; the web is away, so that it is all there is.
std::string LoadCached(const std::string& link, const std::string& zip) {
    // Only the last part of the link names the cached file: events/event-bugs becomes
    // bundle-cache/event-bugs.
    const auto cached = Services::DataFolder() / "bundle-cache" / std::filesystem::path(link).filename();
    WriteFile(cached, zip);
    Services::SetMode(Service::Web, ServiceMode::Fail);
    std::string log;
    bool isLoaded = false;
    {
        // The handler lives for this block alone, which takes in the download and one frame after
        // it.
        const Log::Handler handler([&](LogLevel level, const std::string& line) {
            if (level == LogLevel::Error)
                log += line + '\n';
        });
        isLoaded = Await(Services::Bundles().Download(link)) != nullptr;
        PlayFrames(1);
    }
    Services::SetMode(Service::Web, ServiceMode::Ok);
    // Being loaded and still being cached must agree: a bundle that loads keeps its file, and one
    // that is refused loses it.
    if (isLoaded != std::filesystem::exists(cached))
        ADD_FAILURE() << link << (isLoaded ? " was loaded, but its cached copy dropped" : " was kept in the cache");
    return isLoaded ? "loaded" : log;
}

} // namespace

// What the game indexes by, and takes a row of, is held at the mount: a bundle that fails is a failed load, named in
// one line, and gone from the cache. A sound one loads.
TEST(BundleCheck, ADownloadedTableThatThePlayCouldNotUseIsRefusedAtTheMount) {
    const TestServices services;
    Services::Bundles().CheckDownloadsWith(&BundleCheck::Hold);
    const std::string bugs = "events/event-bugs";
    const std::string newYear = "events/event-new_year";
    const std::string planet = "planets/planet-bugs";
    const auto events = [](const std::function<void(Json&)>& change) { return std::pair("EventAssets", change); };
    const auto scenery = [](const std::function<void(Json&)>& change) {
        return std::pair("Planet Assets Data", change);
    };
    // Even this change unpacks, parses and repacks the bundle, so the cases that load also show
    // that the round trip spoils nothing.
    const auto nothing = [](Json&) {};
    const std::tuple<std::string, std::pair<const char*, std::function<void(Json&)>>, std::string> cases[] = {
        {bugs, events(nothing), "loaded"},
        {newYear, events(nothing), "loaded"},
        {planet, scenery(nothing), "loaded"},
        {bugs, events([](Json& table) { table["Creatures"]["Creatures"] = Json::array(); }),
         "\"EventAssets\" has no creatures"},
        {bugs, events(nullptr), "the bundle of the event BugsWorld has no \"EventAssets\""},
        {newYear, events([](Json& table) { table["Backgrounds"].erase(1); }),
         "\"EventAssets\" has 1 backgrounds for the New Year's 2 skins"},
        {planet, scenery([](Json& table) { table["idPlanet"] = 999; }),
         "\"Planet Assets Data\" is for the planet 999, which the game does not have"},
        {planet, scenery([](Json& table) { table["Regions"][0]["RaceItems"][0]["Race"] = 99; }),
         "\"Planet Assets Data\" names the race 99, which the game does not have"},
        {planet, scenery([](Json& table) { table["Regions"][0]["RaceItems"][0]["Race"] = "Unicorns"; }), "Unicorns"},
        {planet, scenery([](Json& table) { table["BubbleSprites"][0] = "field/no_such_capsule"; }),
         "field/no_such_capsule"},
    };
    for (const auto& [link, change, said] : cases) {
        const std::string log = LoadCached(link, Changed(link, change.first, change.second));
        EXPECT_NE(log.find(said), log.npos) << link << ": " << log;
        // The failure line must be there exactly when a refusal is expected, since a case such as
        // Unicorns looks for one word only.
        EXPECT_EQ(said == "loaded", log.find("cannot be loaded") == log.npos) << log;
    }
}
