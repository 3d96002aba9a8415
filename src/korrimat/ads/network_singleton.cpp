/*
 * Makes the adaptor for a network on first request and returns the same object from then on, so
 * that its callbacks and loaded ads are shared by all who ask.
 */
#include "korrimat/ads/network_singleton.h"

#include "korrimat/ads/mopub_network.h"
#include "korrimat/consent/user_privacy.h"
#include "korrimat/korrimat_ads.h"
#include "korrimat/korrimat_locator.h"

namespace {

std::unique_ptr<NetworkSingleton> Make(AdNetwork network) {
    switch (network) {
    case AdNetwork::Mopub: return std::make_unique<MopubNetwork>();
    case AdNetwork::KorrimatAds: return std::make_unique<KorrimatNetwork>();
    // Each of the other networks gets a DummyNetwork of its own, which never has an ad ready.
    default: return std::make_unique<DummyNetwork>();
    }
}

} // namespace

void KorrimatNetwork::OnInitInterstitial() {
    KorrimatAds::Init(KorrimatLocator::UserPrivacyData().CanShowPersonalizedAds());
}

NetworkSingleton& NetworksFactory::GetWrapperFor(AdNetwork network) {
    // A new key gets an empty pointer in the map, and the reference lets the new adaptor be stored
    // there without a second lookup.
    std::unique_ptr<NetworkSingleton>& made = networks[network];
    if (!made)
        made = Make(network);
    return *made;
}
