#include "game_data/download/remote_bundles_manager.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "platform/services.h"
#include "platform/storage/preference_store.h"

namespace {

constexpr double manifestTimeout = 5;
// For the whole download, the manifest and every attempt included, in real seconds: a server that trickles or never
// answers is not waited for any longer.
constexpr double downloadTimeout = 120;
constexpr int attemptsAllowed = 3;
constexpr double retrySeconds = 1;

struct Running {
    std::string link;
    AssetBundleLoadingRequest request;
    RoutineHandle routine;
};

Running running;

double SecondsLeft(double deadline) {
    return std::max(deadline - Time::Real(), 0.0);
}

// Gives up a call that is still under way when it goes, as when the download that made it is given up.
class CallGuard {
public:
    explicit CallGuard(Transfer<WebResponse> call) : call(std::move(call)) {}
    CallGuard(const CallGuard&) = delete;
    CallGuard& operator=(const CallGuard&) = delete;
    ~CallGuard() { call.Finish({WebError::Timeout}); }

private:
    Transfer<WebResponse> call;
};

// Waits for a call until it ends or the deadline passes.
Routine AwaitUntil(Transfer<WebResponse> call, double deadline) {
    const CallGuard guard(call);
    while (!call.IsDone() && SecondsLeft(deadline) > 0)
        co_await NextFrame();
}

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
Routine CheckUpdate(std::string link, std::string crc, double deadline, std::optional<std::string>* wanted) {
    const std::string stored = Services::Preferences().GetString(link);
    if (!crc.empty() && stored == crc) {
        *wanted = stored;
    } else if (Services::Web().IsReachable()) {
        const auto manifest = Services::Web().Get(BundleLoader::PathOf(link) + ".manifest",
                                                  std::min(manifestTimeout, SecondsLeft(deadline)));
        co_await AwaitUntil(manifest, deadline);
        const std::optional<std::string> published = VersionIn(manifest.Result(), link);
        if (published != stored)
            *wanted = published;
    }
}

// A late attempt is given up, and its connection let go.
Routine Follow(std::string link, AssetBundleLoadingRequest attempt, AssetBundleLoadingRequest request,
               double deadline) {
    while (!attempt.IsDone()) {
        if (SecondsLeft(deadline) <= 0)
            Services::Bundles().GiveUp(link);
        co_await NextFrame();
        request.SetBytes(attempt.BytesReceived(), attempt.BytesExpected());
    }
}

Routine Download(std::string link, std::string crc, AssetBundleLoadingRequest request) {
    const double deadline = Time::Real() + downloadTimeout;
    std::optional<std::string> newVersion;
    co_await CheckUpdate(link, crc, deadline, &newVersion);
    const auto source = newVersion ? BundleLoader::Source::Web : BundleLoader::Source::CacheOrWeb;

    BundleLoader::Result bundle;
    for (int attempts = 0; !bundle && attempts < attemptsAllowed; ++attempts) {
        if (attempts > 0)
            co_await Seconds(retrySeconds);
        if (SecondsLeft(deadline) <= 0)
            break;
        const AssetBundleLoadingRequest attempt = Services::Bundles().Download(link, SecondsLeft(deadline), source);
        co_await Follow(link, attempt, request, deadline);
        bundle = attempt.Result();
    }

    if (!bundle)
        bundle = co_await Services::Bundles().FindDownloaded(link);
    else if (newVersion)
        Services::Preferences().SetString(link, *newVersion);
    // Whoever hears of the end may ask for the next bundle at once, and the bundle is left to them.
    running.routine.Stop();
    running = {};
    request.Finish(std::move(bundle));
}

} // namespace

std::optional<AssetBundleLoadingRequest> RemoteBundlesManager::LoadAssetBundleAsync(const std::string& link,
                                                                                    const std::string& crc) {
    if (!IsAvailable())
        return std::nullopt;
    const AssetBundleLoadingRequest request;
    running = {link, request};
    running.routine = Routines::Start(&Services::Bundles(), Download(link, crc, request));
    return request;
}

bool RemoteBundlesManager::IsAvailable() {
    return !running.routine.IsRunning();
}

void RemoteBundlesManager::Cancel(const AssetBundleLoadingRequest& request) {
    if (IsAvailable() || !(running.request == request))
        return;
    running.routine.Stop();
    Services::Bundles().GiveUp(running.link);
    running = {};
    request.Finish(nullptr);
}
