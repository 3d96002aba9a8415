#pragma once

#include "korrimat/ads/network_singleton.h"

#include <optional>
#include <vector>

// Shows an interstitial of the first network in its queue that has one.
class KorrimatInterstitialWrapper {
public:
    KorrimatInterstitialWrapper(NetworksFactory& factory, std::vector<AdNetwork> queue);

    bool IsLoaded() const { return FirstReady().has_value(); }
    void Show();

private:
    std::optional<AdNetwork> FirstReady() const;

    NetworksFactory& factory;
    std::vector<AdNetwork> networksQueue;
};
