#pragma once

#include <string>

// The further keys of the settings. Where one is given, it wins over the token of the same purpose.
struct KorrimatCustomID {
    static KorrimatCustomID Read();

    std::string facebookKey;
    std::string appsFlyerKey;
    std::string appsFlyerKeyDev;
    int minLimitToPackRevenueForAmplitude = 0;
    int packRevenueForAmplitude = 1;
};
