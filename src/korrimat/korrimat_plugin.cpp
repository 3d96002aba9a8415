/*
 * Starts the SDK in a fixed order and then passes the game's calls on to ads and analytics.
 * OnCreate hands the privacy object a callback; when it is called, it builds the ads, gives
 * analytics its networks and starts the routine that leaves the first screen. The ad calls test
 * the optional `ads` first, because it is empty until then and stays empty without an interstitial
 * token. The analytics member exists from construction, so calls to it need no such test.
 */
#include "korrimat/korrimat_plugin.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/binder.h"
#include "engine/scene/screens.h"
#include "korrimat/analytics/appsflyer_analytics.h"
#include "korrimat/consent/user_privacy.h"
#include "korrimat/debug/debug_tools.h"
#include "korrimat/keys/korrimat_id_checker.h"
#include "korrimat/korrimat_ads.h"
#include "korrimat/korrimat_locator.h"
#include "korrimat/settings_sdk.h"

REGISTER_COMPONENT(KorrimatPlugin);

namespace {

// Bounds the wait in LoadNextScreen, so that a social network that never finishes starting cannot
// hold the player on the first screen.
constexpr double longestWaitForSocialNetwork = 5;

// Asks the privacy object at each use instead of keeping the answer, so a choice that changes
// later counts from the next call on.
bool AllowsPersonalized() {
    return KorrimatLocator::UserPrivacyData().CanShowPersonalizedAds();
}

// Takes the callback by value: the coroutine outlives the call that made it, and a reference could
// dangle by the time the wait is over.
Routine CallAfter(float seconds, Callback<> action) {
    co_await Seconds(seconds);
    action();
}

} // namespace

void KorrimatPlugin::Fields(Binder& b) {
    b("interstitialMinimalDelay", interstitialMinimalDelay);
}

void KorrimatPlugin::OnCreate() {
    // A second plugin, as when the first screen is loaded again, destroys its node and returns
    // before Init, so nothing is started twice.
    if (instance)
        return node->Destroy();
    instance = this;
    node->KeepAcrossScreens();
    StartDebugTools(*node);
    KorrimatLocator::UserPrivacyData().Init({this, &KorrimatPlugin::InitAndLoadNextScene});
}

void KorrimatPlugin::InitAndLoadNextScene() {
    // The game is worth playing even if one of these cannot start.
    Guarded([this] { InitAds(); });
    // Consent matters twice here: it narrows the list of networks, and it is handed to analytics
    // along with that list.
    Guarded([this] {
        analytics.SetValues(SettingsSDK::GetAnalyticsNetworksQueue(AllowsPersonalized()), AllowsPersonalized());
    });
    // Comes after SetValues because the routine begins by asking analytics whether a social
    // network is still starting.
    StartRoutine(LoadNextScreen());
}

void KorrimatPlugin::InitAds() {
    // This one token decides for all ads: without it `ads` stays empty, and rewarded videos are
    // off as well.
    if (KorrimatIDChecker::GetTokenByType(TokenType::Mopub_interstitial).empty())
        return Log::Info("<color=red>Init SDK without ADS!</color>");
    Log::Info("Init SDK with ADS!");
    ads.emplace(interstitialMinimalDelay);
}

Routine KorrimatPlugin::LoadNextScreen() {
    const double deadline = Time::Now() + longestWaitForSocialNetwork;
    // When nothing is starting, the loop is skipped and the next screen loads without a wait.
    // Otherwise the check is repeated each frame until the deadline.
    while (analytics.IsSocialNetworkStarting() && Time::Now() < deadline)
        co_await NextFrame();
    // Of 3 screens, index 0 goes on to 1, but at index 2 the test 2 + 1 < 3 fails and the screen
    // stays.
    if (Screens::CurrentIndex() + 1 < Screens::Count())
        Screens::Load(Screens::CurrentIndex() + 1);
}

Ref<Node> KorrimatPlugin::SceneObject() const {
    return node;
}

void KorrimatPlugin::ExecuteWithDelay(float seconds, Callback<> action) {
    StartRoutine(CallAfter(seconds, std::move(action)));
}

void KorrimatPlugin::ShowInterstitial() {
    if (ads)
        ads->ShowInterstitial();
}

void KorrimatPlugin::DisableAds() {
    if (ads)
        ads->DisableInterstitialAds();
}

// Without ads, onWatchCompleted is dropped, so there is no reward, but onClose is still handed on
// for a deferred call. A caller that waits for the close can then continue.
void KorrimatPlugin::ShowRewardedVideoAd(Callback<> onWatchCompleted, Callback<> onClose) {
    if (ads)
        ads->ShowRewarded(std::move(onWatchCompleted), std::move(onClose));
    else
        Engine::Defer(std::move(onClose));
}

// Listeners of the event get everything, while analytics gets neither the ad unit's format nor the
// JSON.
void KorrimatPlugin::CallOnImpressionDataUpdate(const std::string& adUnitFormat, const std::string& networkName,
                                                double revenue, const std::string& currency, const std::string& title,
                                                const std::string& fullJson) {
    OnImpressionTrackedEvent.Raise(adUnitFormat, networkName, revenue, currency, title, fullJson);
    analytics.ImpressionLevelTrackRevenue({networkName, revenue, currency, title, "impression"});
}

// The mark has to come before the question below, which reads the state back from
// AppsflyerAnalytics. False marks nothing, and it is that state, not isNewUser, that goes to
// analytics.
void KorrimatPlugin::SetUserNew(bool isNewUser) {
    if (isNewUser)
        AppsflyerAnalytics::MarkNewUser();
    analytics.SetDelayedValues(AppsflyerAnalytics::IsNewAppsFlyerUser(), AllowsPersonalized());
}

void KorrimatPlugin::SetCustomerUserID(const std::string& id, AnalyticsNetwork target) {
    analytics.SetCustomerUserID(id, target);
}

// Does not go through `ads`, so unlike the calls that show ads it needs no test for an empty one.
std::string KorrimatPlugin::GetUserIds() const {
    return KorrimatAds::GetUserIds();
}

std::string KorrimatPlugin::GetReferrer() const {
    return KorrimatAds::GetReferrer();
}

void KorrimatPlugin::ResetConsent() {
    KorrimatLocator::UserPrivacyData().ResetConsent();
}

void KorrimatPlugin::SendEvent(const AnalyticsTexts& texts, const AnalyticsTargets& targets) {
    analytics.SendEvent(texts, targets);
}

void KorrimatPlugin::SendEvent(const std::string& name, const AnalyticsProperties& properties,
                               const AnalyticsTargets& targets) {
    analytics.SendEvent(name, properties, targets);
}

void KorrimatPlugin::ImpressionLevelTrackPurchase(const Product& product) {
    analytics.ImpressionLevelTrackPurchase(product);
}

void KorrimatPlugin::ImpressionLevelTrackPurchase(const std::string& productId, const std::string& currencyCode,
                                                  double unitPrice, const std::string& receipt,
                                                  const std::string& signature) {
    analytics.ImpressionLevelTrackPurchase(PurchaseRevenue{productId, currencyCode, unitPrice, receipt, signature});
}
