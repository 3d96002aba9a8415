#include "korrimat/consent/eu_check.h"

#include "engine/core/strings.h"
#include "engine/text/unicode.h"
#include "platform/web/web_client.h"

namespace {

// Greece and the United Kingdom are here twice: as the EU spells them, and as devices do.
constexpr std::string_view countriesUnderLaw =
    "BE BG CZ DK DE EE IE EL GR ES FR HR IT CY LV LT LU HU MT NL AT PL PT RO SI SK FI SE UK GB";

// In upper case, or empty when the text is too short to be one.
std::string CountryCode(std::string_view text) {
    return Trim(text).size() < 2 ? "" : ToUpper(Trim(text));
}

} // namespace

std::optional<EuCheck> EuCheck::ByDevice(std::string_view country) {
    const std::string code = CountryCode(country);
    if (code.empty())
        return std::nullopt;
    return EuCheck{std::ranges::count(Words(countriesUnderLaw), code) > 0, std::string(country)};
}

std::optional<EuCheck> EuCheck::ByService(const WebResponse& response) {
    std::vector<std::string_view> parts = Split(response.body, ',');
    parts.resize(2);
    const std::string_view flag = Trim(parts[0]);
    if (!response.Succeeded() || (flag != "0" && flag != "1"))
        return std::nullopt;
    return EuCheck{flag == "1", CountryCode(parts[1])};
}
