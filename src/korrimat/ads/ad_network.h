/*
 * The ad format picks a queue of networks, and each network value keys one adaptor in
 * NetworksFactory.
 */
#pragma once

enum class AdTypes { Interstitial, Rewarded, Banner };

enum class AdNetwork {
    KorrimatAds,
    Admob,
    UnityAds,
    Vungle,
    Adcolony,
    Tapjoy,
    Facebook,
    Applovin,
    Chartboost,
    None,
    IronSource,
    AppNext,
    Mopub,
    Dummy
};
