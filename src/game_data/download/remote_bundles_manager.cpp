#include "game_data/download/remote_bundles_manager.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "platform/services.h"
#include "platform/storage/preference_store.h"

namespace {

constexpr double manifestTimeout = 5;
constexpr double attemptTimeout = 120;
constexpr int attemptsAllowed = 3;
constexpr double retrySeconds = 1;

RoutineHandle running;

// The version is a manifest's second line, below the bundle's name. A manifest that says otherwise counts as none, so
// that it neither replaces the cached copy nor is remembered.
std::optional<std::string> VersionIn(const WebResponse& manifest, const std::string& link) {
    if (!manifest.Succeeded())
        return std::nullopt;
    const std::vector<std::string_view> lines = Split(manifest.body, '\n');
    const char* fault = nullptr;
    if (lines.size() < 2)
        fault = "it has no version";
    else if (lines[0] != std::filesystem::path(link).filename().string())
        fault = "it names another bundle";
    else if (lines[1].empty() || !std::ranges::all_of(lines[1], [](unsigned char c) { return std::isdigit(c); }))
        fault = "its version is no number";
    if (!fault)
        return std::string(lines[1]);
    Log::Error("The manifest {}.manifest cannot be read: {}", BundleLoader::PathOf(link), fault);
    return std::nullopt;
}

// The version to fetch afresh, or none when the cached copy will do.
Routine CheckUpdate(std::string link, std::string crc, std::optional<std::string>* wanted) {
    const std::string stored = Services::Preferences().GetString(link);
    if (!crc.empty() && stored == crc) {
        *wanted = stored;
    } else if (Services::Web().IsReachable()) {
        const auto manifest = Services::Web().Get(BundleLoader::PathOf(link) + ".manifest", manifestTimeout);
        const std::optional<std::string> published = VersionIn(co_await manifest, link);
        if (published != stored)
            *wanted = published;
    }
}

Routine Follow(AssetBundleLoadingRequest attempt, AssetBundleLoadingRequest request) {
    while (!attempt.IsDone()) {
        co_await NextFrame();
        request.SetBytes(attempt.BytesReceived(), attempt.BytesExpected());
    }
}

Routine Download(std::string link, std::string crc, AssetBundleLoadingRequest request) {
    std::optional<std::string> newVersion;
    co_await CheckUpdate(link, crc, &newVersion);
    const auto source = newVersion ? BundleLoader::Source::Web : BundleLoader::Source::CacheOrWeb;

    BundleLoader::Result bundle;
    for (int attempts = 0; !bundle && attempts < attemptsAllowed; ++attempts) {
        if (attempts > 0)
            co_await Seconds(retrySeconds);
        const AssetBundleLoadingRequest attempt = Services::Bundles().Download(link, attemptTimeout, source);
        co_await Follow(attempt, request);
        bundle = attempt.Result();
    }

    if (!bundle)
        bundle = Services::Bundles().FindDownloaded(link);
    else if (newVersion)
        Services::Preferences().SetString(link, *newVersion);
    // Whoever hears of the end may ask for the next bundle at once.
    running.Stop();
    request.Finish(std::move(bundle));
}

} // namespace

std::optional<AssetBundleLoadingRequest> RemoteBundlesManager::LoadAssetBundleAsync(const std::string& link,
                                                                                    const std::string& crc) {
    if (!IsAvailable())
        return std::nullopt;
    const AssetBundleLoadingRequest request;
    running = Routines::Start(&Services::Bundles(), Download(link, crc, request));
    return request;
}

bool RemoteBundlesManager::IsAvailable() {
    return !running.IsRunning();
}

void RemoteBundlesManager::Cancel() {
    running.Stop();
}
