#pragma once

#include "korrimat/ads/network_singleton.h"

#include <optional>
#include <vector>

// Shows a rewarded video of the first network in its queue that has one. Whatever the network does, the caller gets at
// most one reward and one close, each at the start of a frame.
class KorrimatRewardedWrapper : public Owner {
public:
    KorrimatRewardedWrapper(NetworksFactory& factory, std::vector<AdNetwork> queue);

    bool IsLoaded() const { return FirstReady() != nullptr; }
    bool IsShowing() const;
    void Show(Callback<> completed, Callback<> closed);

private:
    NetworkSingleton* FirstReady() const;
    void OnReward();
    void OnClose();

    NetworksFactory& factory;
    std::vector<AdNetwork> networksQueue;

    // Those of the latest show, until they have been passed on.
    Callback<> onComplete;
    Callback<> onClose;
    std::optional<double> showingSince;
};
