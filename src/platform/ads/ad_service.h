#pragma once

#include "engine/core/request.h"

#include <map>
#include <string>
#include <vector>

enum class AdFormat { Interstitial, Rewarded };

struct MediatedNetwork {
    std::string name;
    std::map<std::string, std::string> configuration = {};
};

struct AdConfiguration {
    std::string adUnit;
    std::vector<MediatedNetwork> networks;
    bool allowLegitimateInterest = false;
};

// What one showing of an ad earned.
struct AdImpression {
    std::string adUnitFormat; // "Fullscreen" or "Rewarded Video".
    std::string networkName;
    std::optional<double> revenue;
    std::string currency;
    std::string json;
};

// The ad-mediation service. Every event names the ad unit that it is about.
class AdService : public Owner {
public:
    // The service's own consent dialog, which comes before Initialize. Ends when it is dismissed.
    virtual bool ShouldShowConsentDialog() const = 0;
    virtual Request<bool> ShowConsentDialog() = 0;

    virtual Request<bool> Initialize(AdConfiguration configuration) = 0;

    // A load ends in Loaded or LoadFailed. An ad is shown once, and must then be loaded again.
    virtual void Load(AdFormat format, const std::string& adUnit) = 0;
    Event<const std::string&> Loaded;
    Event<const std::string&, const std::string& /* error */> LoadFailed;
    Event<const std::string&> Expired;

    // Every show ends in Closed, also one that fails. A rewarded video watched to its end raises Rewarded first.
    virtual void Show(AdFormat format, const std::string& adUnit) = 0;
    Event<const std::string&, const AdImpression&> ImpressionTracked;
    Event<const std::string&> Rewarded;
    Event<const std::string&> Closed;
};

std::unique_ptr<AdService> MakeLocalAdService();
