/*
 * Runs the ad service for two ad units, one for interstitials and one for rewarded videos.
 * StartService gets through the consent dialog and the start of the service, and only then asks
 * for the first ads. From there the service's events drive each unit: a close or an expiry loads
 * the next ad, and a failed load is tried again after a delay. The service's events carry a unit
 * id, by which each AdUnit picks out its own. Impressions go to the plugin separately, through
 * SetImpressionData.
 */
#include "korrimat/ads/mopub_network.h"

#include "engine/core/log.h"
#include "engine/core/names.h"
#include "engine/text/unicode.h"
#include "korrimat/consent/user_privacy.h"
#include "korrimat/keys/korrimat_id_checker.h"
#include "korrimat/korrimat_locator.h"
#include "platform/services.h"

namespace {

// Used both between attempts to start the service and between a failed load and its retry.
constexpr float retrySeconds = 30;

// No one impression earns more than this many dollars: a larger figure is a network's mistake, and counts as next to
// nothing.
constexpr double highestBelievableRevenue = 0.2;
// A reported 0.25 becomes 0.0002, while exactly 0.2 passes unchanged.
constexpr double revenueInPlaceOfOutlier = 0.0002;

AdConfiguration Configuration(const std::string& adUnit) {
    const bool personalized = KorrimatLocator::UserPrivacyData().CanShowPersonalizedAds();
    AdConfiguration configuration{adUnit, {}, personalized};
    // "npa" asks for ads that are not personalised.
    configuration.networks.push_back({EnumName(AdNetwork::Admob), {{"npa", personalized ? "0" : "1"}}});
    using enum AdNetwork;
    // The enumerators' names go to the service as network names, so renaming one changes the
    // configuration.
    for (const AdNetwork network : {UnityAds, Applovin, IronSource, Adcolony, Facebook})
        configuration.networks.push_back({EnumName(network)});
    return configuration;
}

} // namespace

void MopubNetwork::OnInitInterstitial() {
    // With an empty id StartService does not run, so the rewarded unit gets no first load either.
    interstitial.Open(KorrimatIDChecker::GetTokenByType(TokenType::Mopub_interstitial));
    if (!interstitial.Id().empty())
        Routines::Start(this, StartService());
}

void MopubNetwork::OnInitRewarded(Callback<> onComplete, Callback<> onClose) {
    // The callbacks are in place before Open subscribes to the events that call them.
    rewarded.onReward = std::move(onComplete);
    rewarded.onClose = std::move(onClose);
    rewarded.Open(KorrimatIDChecker::GetTokenByType(TokenType::Mopub_rewarded));
}

Routine MopubNetwork::StartService() {
    if (Services::Ads().ShouldShowConsentDialog()) {
        Log::Info("ShowConsentDialog");
        const Request<bool> dismissed = Services::Ads().ShowConsentDialog();
        co_await dismissed;
    }
    // A game that starts offline gets its ads once the connection is back.
    while (true) {
        // The configuration is built again for each attempt, so a later one uses the consent as it
        // stands then.
        const Request<bool> started = Services::Ads().Initialize(Configuration(interstitial.Id()));
        co_await started;
        if (started.Result())
            break;
        co_await Seconds(retrySeconds);
    }
    // This comes after the loop, so failed attempts do not add the handler again.
    Services::Ads().ImpressionTracked.Add(this, &MopubNetwork::SetImpressionData);
    interstitial.Load();
    rewarded.Load();
}

void MopubNetwork::Show(const AdUnit& unit) {
    // Set before the show, so that an impression without revenue that arrives during it finds the
    // right name in SetImpressionData.
    lastShownType = unit.name;
    unit.Show();
}

void MopubNetwork::SetImpressionData(const std::string&, const AdImpression& impression) const {
    IKorrimat& plugin = KorrimatLocator::getPlugin();
    if (!impression.revenue) {
        // An impression without revenue is reported as 0 under the name of the last unit shown,
        // such as "rewarded" with "af_rewarded". Before the first show there is no name, and
        // nothing is reported.
        if (!lastShownType.empty())
            plugin.CallOnImpressionDataUpdate(lastShownType, "unknown", 0, "USD", "af_" + lastShownType, "");
        return;
    }
    const double revenue =
        *impression.revenue > highestBelievableRevenue ? revenueInPlaceOfOutlier : *impression.revenue;
    // The case of the format does not matter. Whatever lacks "reward" is labelled as an
    // interstitial.
    const bool isRewarded = ToLower(impression.adUnitFormat).find("reward") != std::string::npos;
    plugin.CallOnImpressionDataUpdate(impression.adUnitFormat, impression.networkName, revenue, impression.currency,
                                      isRewarded ? "af_rewarded" : "af_interstitial", impression.json);
}

void MopubNetwork::AdUnit::Open(std::string unitId) {
    id = std::move(unitId);
    AdService& service = Services::Ads();
    service.Loaded.Add(this, &AdUnit::OnLoaded);
    service.LoadFailed.Add(this, &AdUnit::OnFailed);
    service.Expired.Add(this, &AdUnit::OnExpired);
    service.Rewarded.Add(this, &AdUnit::OnRewarded);
    service.Closed.Add(this, &AdUnit::OnClosed);
}

void MopubNetwork::AdUnit::Load() {
    // A load under way is not repeated. The Ready state does not stop one, because a unit is still
    // Ready when OnExpired or OnClosed asks for the next ad.
    if (id.empty() || state == State::Loading)
        return;
    state = State::Loading;
    Log::Info("MopubNetwork {} ads begin to load...", name);
    Services::Ads().Load(format, id);
}

void MopubNetwork::AdUnit::Show() const {
    Log::Info("MopubNetwork {} show...", name);
    Services::Ads().Show(format, id);
}

void MopubNetwork::AdUnit::OnLoaded(const std::string& unitId) {
    if (unitId != id)
        return;
    state = State::Ready;
    Log::Info("MopubNetwork {} ads loaded...", name);
}

void MopubNetwork::AdUnit::OnFailed(const std::string& unitId, const std::string& error) {
    if (unitId != id)
        return;
    // The state must leave Loading here, or the Load in Retry would return at once.
    state = State::Empty;
    Log::Info("MopubNetwork {} ads failed to load... {}", name, error);
    KorrimatLocator::getPlugin().ExecuteWithDelay(retrySeconds, {this, &AdUnit::Retry});
}

void MopubNetwork::AdUnit::Retry() {
    // An ad may have arrived during the delay, from a load that a close or an expiry started.
    if (!IsReady())
        Load();
}

void MopubNetwork::AdUnit::OnExpired(const std::string& unitId) {
    if (unitId == id)
        Load();
}

void MopubNetwork::AdUnit::OnRewarded(const std::string& unitId) {
    if (unitId != id)
        return;
    Log::Info("MopubNetwork {} shown...", name);
    onReward();
}

void MopubNetwork::AdUnit::OnClosed(const std::string& unitId) {
    if (unitId != id)
        return;
    onClose();
    Load();
}
