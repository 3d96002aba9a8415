/*
 * Sums up ad impressions in one record that is written to the preference store after every
 * accepted one, so a restart goes on from the last sum. Load brings the record back, and Reset
 * empties both the memory and the store.
 */
#include "korrimat/analytics/impression_revenue_pack.h"

#include "engine/core/archive.h"
#include "engine/core/log.h"
#include "korrimat/analytics/installation_record.h"
#include "platform/services.h"
#include "platform/storage/preference_store.h"

namespace {

std::string PackKey() {
    return InstallationRecord().Key("pack");
}

} // namespace

ImpressionRevenuePack ImpressionRevenuePack::Load() {
    if (!Services::Preferences().HasKey(PackKey()))
        return {};
    const std::string text = Services::Preferences().GetString(PackKey());
    Log::Info("{}", text);
    try {
        ImpressionRevenuePack pack;
        Archive::Read(text, pack);
        return pack;
    } catch (const std::runtime_error&) {
        return {};
    }
}

bool ImpressionRevenuePack::Add(const ImpressionRevenue& impression) {
    // An empty field accepts anything, so the first impression sets the pack's title and currency.
    // After that, a pack in "USD" refuses one in "EUR", as their amounts cannot be summed.
    if ((!Currency.empty() && Currency != impression.currency) || (!Title.empty() && Title != impression.title))
        return false;
    // Item and category are not compared, so the pack shows those of the latest impression.
    Item = impression.item;
    Currency = impression.currency;
    Title = impression.title;
    Category = impression.category;
    ++Quantity;
    Revenue += impression.revenue;
    Save();
    return true;
}

void ImpressionRevenuePack::Save() const {
    Services::Preferences().SetString(PackKey(), Archive::Write(*this));
}

void ImpressionRevenuePack::Reset() {
    *this = {};
    Services::Preferences().DeleteKey(PackKey());
}

void ImpressionRevenuePack::Fields(Archive& a) {
    a("Quantity", Quantity)("Revenue", Revenue)("Item", Item)("Currency", Currency)("Title", Title);
    a("Category", Category);
}
