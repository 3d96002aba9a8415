#pragma once

#include <string_view>

struct WWWLoaderResult;

// Turns store prices into US dollars, by yesterday's rates.
class CurrencyConverter {
public:
    // Asks the publisher's service for the rates, once, before the first screen.
    static void Init();
    static void ParseResult(const WWWLoaderResult& result);

    // 0 until the rates have come, and for a currency that has none.
    static double ConvertToUSD(std::string_view currencyCode, double price);

    // Forgets the rates, as a new run of the game starts without them.
    static void Reset();
};
