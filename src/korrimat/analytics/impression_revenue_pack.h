#pragma once

#include "korrimat/analytics/abstract_analytics.h"

class Archive;

// Gathers ad impressions of one kind and currency into one revenue entry, and keeps it across runs.
struct ImpressionRevenuePack {
    // The stored pack, or an empty one.
    static ImpressionRevenuePack Load();

    // Adds and saves. False, with nothing changed, when the pack holds another title or currency.
    bool Add(const ImpressionRevenue& impression);
    void Save() const;
    void Reset();

    void Fields(Archive& a);

    int Quantity = 0;
    double Revenue = 0;
    std::string Item;
    std::string Currency;
    std::string Title;
    std::string Category;
};
