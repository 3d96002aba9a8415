#pragma once

#include "engine/core/callback.h"
#include "korrimat/ads/ad_network.h"

#include <map>
#include <memory>

// One ad network. A format that it does not override is never ready.
class NetworkSingleton : public Owner {
public:
    // Starting a format makes the network keep an ad of it loaded.
    virtual void OnInitInterstitial() {}
    virtual bool IsInterstitialReady() const { return false; }
    virtual void ShowInterstitial() {}

    // The callbacks hear of every video's reward and of its end.
    virtual void OnInitRewarded(Callback<> /*onComplete*/, Callback<> /*onClose*/) {}
    virtual bool IsRewardedReady() const { return false; }
    virtual void ShowRewarded() {}
};

// Stands for every network that the SDK has no adaptor for.
class DummyNetwork final : public NetworkSingleton {};

// The publisher's own network. It starts the SDK's native half, and never has an ad.
class KorrimatNetwork final : public NetworkSingleton {
public:
    void OnInitInterstitial() override;
};

// Makes each network when it is first asked for, and keeps it.
class NetworksFactory {
public:
    NetworkSingleton& GetWrapperFor(AdNetwork network);

private:
    std::map<AdNetwork, std::unique_ptr<NetworkSingleton>> networks;
};
