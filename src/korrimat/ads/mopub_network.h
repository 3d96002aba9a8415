#pragma once

#include "engine/core/routine.h"
#include "korrimat/ads/network_singleton.h"
#include "platform/ads/ad_service.h"

// Drives the ad-mediation service: starts it, keeps one ad of each format loaded, and reports what they earn.
class MopubNetwork final : public NetworkSingleton {
public:
    // The service is started from the interstitial side only.
    void OnInitInterstitial() override;
    bool IsInterstitialReady() const override { return interstitial.IsReady(); }
    void ShowInterstitial() override { Show(interstitial); }

    void OnInitRewarded(Callback<> onComplete, Callback<> onClose) override;
    bool IsRewardedReady() const override { return rewarded.IsReady(); }
    void ShowRewarded() override { Show(rewarded); }

private:
    // One format's ad unit. It has an ad from the end of a load until that ad closes or expires.
    class AdUnit : public Owner {
    public:
        AdUnit(AdFormat format, std::string name) : name(std::move(name)), format(format) {}

        // Without an id the format is off.
        void Open(std::string unitId);
        const std::string& Id() const { return id; }

        void Load();
        bool IsReady() const { return state == State::Ready; }
        void Show() const;

        const std::string name;
        Callback<> onReward;
        Callback<> onClose;

    private:
        enum class State { Empty, Loading, Ready };

        void OnLoaded(const std::string& unitId);
        void OnFailed(const std::string& unitId, const std::string& error);
        void OnExpired(const std::string& unitId);
        void OnRewarded(const std::string& unitId);
        void OnClosed(const std::string& unitId);
        void Retry();

        AdFormat format;
        std::string id;
        State state = State::Empty;
    };

    Routine StartService();
    void Show(const AdUnit& unit);
    void SetImpressionData(const std::string& unitId, const AdImpression& impression) const;

    AdUnit interstitial{AdFormat::Interstitial, "interstitial"};
    AdUnit rewarded{AdFormat::Rewarded, "rewarded"};
    std::string lastShownType;
};
