/*
 * Sorts an install link into one of four kinds of traffic by splitting it into name=value pieces
 * and testing them in a fixed order. The sorting happens once, in the constructor.
 */
#include "korrimat/game_analytics/referrer_receiver.h"

#include "engine/core/strings.h"

#include <map>

namespace {

// The first letter is Cyrillic, and the publisher's reports group by exactly this spelling.
constexpr char campaign[] = "\u0441ampaign";

const char* KindOfTraffic(std::string_view referrer) {
    // The first of two equal names wins, since emplace leaves an existing entry alone. A piece
    // without a value is dropped.
    std::map<std::string_view, std::string_view> parameters;
    for (const std::string_view piece : Split(referrer, '&')) {
        if (const auto parts = Split(piece, '='); parts.size() >= 2)
            parameters.emplace(parts[0], parts[1]);
    }
    // The order ranks the kinds: "utm_medium=organic&utm_campaign=x" is organic, although it names
    // a campaign too.
    if (const auto medium = parameters.find("utm_medium"); medium != parameters.end() && medium->second == "organic")
        return "organic";
    if (parameters.contains("korr_banner"))
        return "korrimat";
    return parameters.contains("campaignId") || parameters.contains("utm_campaign") ? campaign : "other";
}

} // namespace

// The kind is worked out from the member, because the argument has been moved from by then. That
// relies on fullReferrerString being declared before typeReferrer.
ReferrerReceiver::ReferrerReceiver(std::string referrer)
    : fullReferrerString(std::move(referrer)), typeReferrer(KindOfTraffic(fullReferrerString)) {}
