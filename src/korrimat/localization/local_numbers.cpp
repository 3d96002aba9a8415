#include "korrimat/localization/local_numbers.h"

#include "engine/core/strings.h"
#include "engine/text/format.h"
#include "korrimat/localization/localizator.h"

namespace {

// The units that the tables write a size in, and the key of the text that spells an amount of each.
struct LengthUnit {
    std::string_view written;
    std::string_view key;
};
constexpr LengthUnit lengthUnits[] = {{"m", "wiki_meters"}, {"km", "wiki_kilometers"}};

std::string Size(double amount, std::string_view key) {
    // Format writes the language's decimal mark (see Localizator::WriteNumbersInTheLanguage).
    return Format(Localizator::Translate(key), Format("{0:0.##}", amount));
}

} // namespace

std::string SizeText(std::string_view written) {
    const std::vector<std::string_view> parts = Words(written);
    const auto amount = parts.size() == 2 ? ParseNumber<double>(parts[0]) : std::nullopt;
    for (const LengthUnit& unit : lengthUnits) {
        if (amount && parts[1] == unit.written)
            return Size(*amount, unit.key);
    }
    return std::string(written);
}

std::string SizeText(double meters) {
    return Size(meters, lengthUnits[0].key);
}
