#include "korrimat/ads/korrimat_rewarded_wrapper.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/engine.h"

namespace {

// A network that never reports back must not lock the player out of further videos.
constexpr double longestShowingSeconds = 10;

} // namespace

KorrimatRewardedWrapper::KorrimatRewardedWrapper(NetworksFactory& factory, std::vector<AdNetwork> queue)
    : factory(factory), networksQueue(std::move(queue)) {
    for (const AdNetwork network : networksQueue) {
        factory.GetWrapperFor(network).OnInitRewarded({this, &KorrimatRewardedWrapper::OnReward},
                                                      {this, &KorrimatRewardedWrapper::OnClose});
    }
}

bool KorrimatRewardedWrapper::IsShowing() const {
    return showingSince && Time::Real() <= *showingSince + longestShowingSeconds;
}

void KorrimatRewardedWrapper::Show(Callback<> completed, Callback<> closed) {
    NetworkSingleton* const network = FirstReady();
    if (IsShowing())
        Log::Info("Already showing!");
    if (IsShowing() || !network)
        return Engine::Defer(std::move(closed));

    // An earlier show that never ended ends now.
    OnClose();
    onComplete = std::move(completed);
    onClose = std::move(closed);
    showingSince = Time::Real();
    network->ShowRewarded();
}

NetworkSingleton* KorrimatRewardedWrapper::FirstReady() const {
    for (const AdNetwork name : networksQueue) {
        if (NetworkSingleton& network = factory.GetWrapperFor(name); network.IsRewardedReady())
            return &network;
    }
    return nullptr;
}

void KorrimatRewardedWrapper::OnReward() {
    showingSince.reset();
    Engine::Defer(std::exchange(onComplete, nullptr));
}

// The reward stays claimable, because some networks report it only after the close.
void KorrimatRewardedWrapper::OnClose() {
    showingSince.reset();
    Engine::Defer(std::exchange(onClose, nullptr));
}
