#pragma once

#include <string>
#include <string_view>

// The tokens that the SDK knows. Each is stored under its name in lower case.
enum class TokenType {
    Amplitude,
    Kochava_appGUID_Editor,
    Kochava_appGUID_iOS,
    Kochava_appGUID_Android,
    Kochava_appGUID_WindowsPC,
    Kochava_appGUID_Linux,
    Kochava_appGUID_WebGL,
    Kochava_partnerName,
    AdMob_Banner,
    AdMob_Interstitial,
    AdMob_Rewarded,
    Unity,
    Korrimat_Token,
    Adcolony_app_id,
    Adcolony_interstitial,
    Adcolony_rewarded,
    Vungle_app_id,
    Vungle_interstitial,
    Vungle_rewarded,
    Facebook_app_id,
    Facebook_banner,
    Facebook_interstitial,
    Chartboost_app_id,
    Chartboost_app_secret,
    App_version,
    Queue_interstitial,
    Queue_banner,
    Queue_rewarded,
    Tapjoy_app_id,
    Tapjoy_rewarded_id,
    Ironsource_appkey,
    Appnext_interstitial_id,
    Appnext_rewarded_id,
    Queue_rewarded_for_fill,
    Queue_interstitial_for_fill,
    Queue_banner_for_fill,
    Queue_native,
    AdMob_Native,
    Admob_app_id,
    Mopub_interstitial,
    Mopub_rewarded,
    Tenjin,
    AppsFlyer_key,
    AppsFlyer_dev,
    Amplitude_platform
};

// Looks up the tokens of the settings. One that is not set is the empty text.
class KorrimatIDChecker {
public:
    static std::string GetTokenByType(TokenType type);
    static std::string GetTokenByName(std::string_view name);

    // Reads the settings anew. The first look-up does that by itself.
    static void InitializeLocalTokenStorage();
};
