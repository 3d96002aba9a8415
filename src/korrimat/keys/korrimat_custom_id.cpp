/*
 * Fills the further keys from a JSON text in the settings, where a missing text key becomes empty
 * and a missing number keeps its default.
 */
#include "korrimat/keys/korrimat_custom_id.h"

#include "engine/core/strings.h"
#include "korrimat/keys/token_information.h"
#include "platform/services.h"
#include "platform/settings.h"

KorrimatCustomID KorrimatCustomID::Read() {
    Tokens values = ParseTokens(Services::Settings().customIdsJson);
    const auto readNumber = [&](const char* name, int& number) {
        // Without a readable number the member keeps what it holds, so an absent
        // PackRevenueForAmplitude stays 1.
        number = ParseNumber<int>(values[name]).value_or(number);
    };

    KorrimatCustomID ids{values["Facebook"], values["AppsFlyer"], values["AppsFlyerDev"]};
    readNumber("MinLimitToPackRevenueForAmplitude", ids.minLimitToPackRevenueForAmplitude);
    readNumber("PackRevenueForAmplitude", ids.packRevenueForAmplitude);
    return ids;
}
