#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class AdService;
class AnalyticsService;
class BootClock;
class BundleLoader;
class DeviceService;
class GamesService;
class NotificationService;
class PreferenceStore;
class PublisherBridge;
class PurchaseService;
class RemoteSettings;
class ShareService;
class WallClock;
class WebClient;
struct AppSettings;
enum class AnalyticsChannel;

// The services that a test can make misbehave.
enum class Service { Web, Games, Ads, Purchases, Share, Disk };

// A failing service says so at once. A silent one says nothing until the call times out, and fails then. A pending
// shop takes the money and records the purchase, but the game hears of it only at its next start, as when it was
// closed before the shop's answer could be saved; any other service takes pending as ok.
enum class ServiceMode { Ok, Fail, Silent, Pending };

struct ServiceOptions {
    std::filesystem::path dataFolder;   // Empty for the user's standard one.
    std::filesystem::path settingsFile; // Laid over the shipped settings, if given.
    std::function<double()> clock;      // Unix seconds. Empty for the machine's clock.
    std::function<double()> bootClock;  // Seconds since a boot of its own. Empty for the machine's boot clock.
    std::string locale;                 // Such as "de_AT". Empty for the user's own.
    bool headless = false;              // Nothing reaches the desktop: no link, notification or download.
    // Every lane (the writing of saves, the reading of bundles, the games service's account) answers on the very next
    // frame, as a script or a test on a virtual clock expects, rather than whenever its work ends.
    bool besideTheGameByNextFrame = false;
};

// The device and the outside services, which are up for as long as this object is kept. Drop it only after
// Engine::Shutdown, in which the game saves. Whatever a service answers comes on the main thread, on a later frame,
// exactly once.
class Services {
public:
    // Throws, with a message for the player, on a bad setting or a data folder that is in use. A store file that
    // cannot be read is left as it is, and the store then says so (PreferenceStore::Damage).
    explicit Services(const ServiceOptions& options);
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    ~Services();

    static bool AreUp();

    // The device.
    static const std::filesystem::path& DataFolder();
    static const AppSettings& Settings();
    static PreferenceStore& Preferences();
    static DeviceService& Device();
    static const WallClock& Clock();
    static const BootClock& Boot();
    static ShareService& Share();
    static NotificationService& Notifications();

    // The publisher's.
    static WebClient& Web();
    static BundleLoader& Bundles();
    static const RemoteSettings& Remote();
    static PublisherBridge& Publisher();

    // Other people's.
    static GamesService& Games();
    static PurchaseService& Purchases();
    static AdService& Ads();
    static AnalyticsService& Analytics(AnalyticsChannel channel);

    // How a service behaves from now on. May be set before the services are up.
    static ServiceMode Mode(Service service);
    static void SetMode(Service service, ServiceMode mode);

private:
    struct Parts;

    static Parts& Current();

    static inline Parts* current = nullptr;
    std::unique_ptr<Parts> parts;
};
