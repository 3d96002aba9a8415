#pragma once

#include <string>

struct Product;

// What the game tells the publisher about a player. Each of the three occasions sends the whole set of user
// properties, and starts the statistics' period counters again from zero.
class Analytics {
public:
    // Before the session number is raised.
    static void SessionStart();
    // Once for each purchase, however often its receipt is delivered.
    static void PurchaseIsBought(const Product& product);
    // A handler for the plugin's OnImpressionTrackedEvent.
    static void TrackAdsRevenue(const std::string& adUnitFormat, const std::string& networkName, double revenue,
                                const std::string& currency, const std::string& title, const std::string& fullJson);

    // Reports where the install came from.
    static void SetTrafficParametre();
};
