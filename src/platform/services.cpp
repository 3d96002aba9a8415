/*
 * Builds the set of device and outside services and hands out references to its members.
 * Constructing a Services makes a Parts and points the shared `current` at it; the static
 * accessors for the services go through Current(), which throws while nothing is up. The games,
 * purchase and ad services are made on first use, the other parts at once, in the order they are
 * declared. The table of modes stands apart from this, so it can be read and set with no services
 * up.
 */
#include "platform/services.h"

#include "engine/assets/content.h"
#include "engine/core/run_statics.h"
#include "platform/ads/ad_service.h"
#include "platform/analytics/analytics_log.h"
#include "platform/bundles/bundle_loader.h"
#include "platform/device/boot_clock.h"
#include "platform/device/device_service.h"
#include "platform/device/notification_service.h"
#include "platform/device/publisher_bridge.h"
#include "platform/device/wall_clock.h"
#include "platform/games/games_service.h"
#include "platform/purchases/purchase_service.h"
#include "platform/settings.h"
#include "platform/share/share_service.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preference_store.h"
#include "platform/web/http_client.h"
#include "platform/web/local_web_client.h"

#include <array>
#include <atomic>

namespace {

// Read by work beside the game too, such as the writing of saves.
std::array<std::atomic<ServiceMode>, static_cast<size_t>(Service::Disk) + 1> modes;

// Every service answers again, as in a new run.
FORGOTTEN_WITH_THE_RUN([] {
    // The modes are global and outlast a Services object, so they have to be set back here.
    // Otherwise a failure set in one run would still hold in the next.
    for (auto& mode : modes)
        mode = ServiceMode::Ok;
});

// The service address decides: with one, calls go to it over HTTP; with none, a WebService built
// from the shipped folder and the user's country takes its place. The country is read once, here,
// so `device` has to be ready by then.
std::unique_ptr<WebClient> MakeWebClient(const AppSettings& settings, const DeviceService& device) {
    if (!settings.serviceUrl.empty())
        return std::make_unique<HttpClient>(settings.serviceUrl);
    return std::make_unique<LocalWebClient>(WebService{Content::ShippedFolder(), device.UserLocale().country});
}

// Makes the service at the first call and gives the same one from then on; later arguments are
// ignored. Nothing here locks, so two threads must not race for the first call.
template <class T, class... Arguments>
T& MadeOnFirstUse(std::unique_ptr<T>& service, std::unique_ptr<T> (*make)(Arguments...), Arguments... arguments) {
    if (!service)
        service = make(arguments...);
    return *service;
}

} // namespace

// Each part may use those above it.
struct Services::Parts {
    explicit Parts(const ServiceOptions& options) : options(options) {}

    // Stands first because the initializers below read this member, not the constructor's
    // parameter.
    const ServiceOptions options;
    const LaneMode lanes = options.besideTheGameByNextFrame ? LaneMode::ByNextFrame : LaneMode::WhenDone;
    // Loaded before the folder below is locked, so a bad setting throws before the data folder is
    // made or touched.
    const AppSettings settings = AppSettings::Load(options.settingsFile);
    const WallClock clock{options.clock};
    const BootClock bootClock{options.bootClock};
    // Keeps references to `settings` and `clock`, so both must stay above it.
    const RemoteSettings remote{settings, clock};

    // Locked before the parts below use files in it. Members are destroyed in reverse order, so
    // the lock is let go only after they are gone.
    const LockedDataFolder folder{options.dataFolder};
    PreferenceStore preferences{folder.Path() / "preferences.db", PreferenceStore::IfUnreadable::Leave, lanes};
    // An id in the settings wins; the preference store is asked for its own only when there is
    // none.
    DeviceService device{settings.deviceId.empty() ? preferences.DeviceId() : settings.deviceId,
                         options.locale.empty() ? Locale::OfUser() : Locale::Named(options.locale), folder.Path(),
                         options.headless};
    NotificationService notifications{options.headless};
    ShareService share;

    AnalyticsLog analytics{folder.Path() / "analytics.jsonl"};
    PublisherBridge publisher;
    std::unique_ptr<WebClient> web = MakeWebClient(settings, device);
    BundleLoader bundles{folder.Path() / "bundle-cache", ReadFile, lanes};

    std::unique_ptr<GamesService> games;
    std::unique_ptr<PurchaseService> purchases;
    std::unique_ptr<AdService> ads;
};

// Only one Services can be up at a time. `current` is set once Parts is whole, so a throw while it
// is being built leaves the services down and lets a later attempt succeed. Until then the
// accessors throw, so a part must take what it needs from its neighbours in Parts.
Services::Services(const ServiceOptions& options) {
    if (current)
        throw std::logic_error("The services are up already");
    parts = std::make_unique<Parts>(options);
    current = parts.get();
}

Services::~Services() {
    // `current` is cleared last, so that code run by the destructors of the parts can still reach
    // the services. Such code may count only on parts declared above its own, as those below are
    // gone already.
    parts.reset();
    current = nullptr;
}

bool Services::AreUp() {
    return current != nullptr;
}

Services::Parts& Services::Current() {
    if (!current)
        throw std::logic_error("The services are not up");
    return *current;
}

const std::filesystem::path& Services::DataFolder() {
    return Current().folder.Path();
}

const AppSettings& Services::Settings() {
    return Current().settings;
}

PreferenceStore& Services::Preferences() {
    return Current().preferences;
}

DeviceService& Services::Device() {
    return Current().device;
}

const WallClock& Services::Clock() {
    return Current().clock;
}

const BootClock& Services::Boot() {
    return Current().bootClock;
}

ShareService& Services::Share() {
    return Current().share;
}

NotificationService& Services::Notifications() {
    return Current().notifications;
}

WebClient& Services::Web() {
    return *Current().web;
}

BundleLoader& Services::Bundles() {
    return Current().bundles;
}

const RemoteSettings& Services::Remote() {
    return Current().remote;
}

PublisherBridge& Services::Publisher() {
    return Current().publisher;
}

GamesService& Services::Games() {
    // The lane mode matters at the first call alone, when the service is made.
    return MadeOnFirstUse(Current().games, MakeLocalGamesService, Current().lanes);
}

PurchaseService& Services::Purchases() {
    return MadeOnFirstUse(Current().purchases, MakeLocalPurchaseService);
}

AdService& Services::Ads() {
    return MadeOnFirstUse(Current().ads, MakeLocalAdService);
}

AnalyticsService& Services::Analytics(AnalyticsChannel channel) {
    return Current().analytics.BackEnd(channel);
}

ServiceMode Services::Mode(Service service) {
    // Service::Disk is 5, so the table has six entries, and Disk must stay the last of its enum. A
    // value beyond it makes at() throw instead of reading past the table.
    return modes.at(static_cast<size_t>(service));
}

void Services::SetMode(Service service, ServiceMode mode) {
    modes.at(static_cast<size_t>(service)) = mode;
}
