/*
 * Starts interstitials on each network of the queue, then picks one for each show by asking them
 * in queue order, so an earlier network goes before a later one.
 */
#include "korrimat/ads/korrimat_interstitial_wrapper.h"

#include "engine/core/log.h"
#include "engine/core/names.h"

KorrimatInterstitialWrapper::KorrimatInterstitialWrapper(NetworksFactory& factory, std::vector<AdNetwork> queue)
    : factory(factory), networksQueue(std::move(queue)) {
    for (const AdNetwork network : networksQueue)
        factory.GetWrapperFor(network).OnInitInterstitial();
}

void KorrimatInterstitialWrapper::Show() {
    if (const std::optional<AdNetwork> network = FirstReady()) {
        Log::Info("Show {} interstitial", EnumName(*network));
        factory.GetWrapperFor(*network).ShowInterstitial();
    }
}

// Readiness is asked anew on each call. With an empty queue or no ad ready there is no value, and
// Show does nothing.
std::optional<AdNetwork> KorrimatInterstitialWrapper::FirstReady() const {
    for (const AdNetwork network : networksQueue) {
        if (factory.GetWrapperFor(network).IsInterstitialReady())
            return network;
    }
    return std::nullopt;
}
