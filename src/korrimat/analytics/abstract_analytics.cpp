/*
 * Converts analytics values and lists of texts into the forms that the back ends take.
 */
#include "korrimat/analytics/abstract_analytics.h"

#include <fmt/core.h>

namespace {

// A missing value matches the first overload exactly, so the generic one formats only real values.
struct TextOfValue {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(const auto& value) const { return fmt::format("{}", value); }
};

} // namespace

std::string ToText(const AnalyticsValue& value) {
    return std::visit(TextOfValue(), value);
}

AnalyticsProperties AsValues(const AnalyticsTexts& texts) {
    AnalyticsProperties values;
    // Index 0 is the event's name and is skipped: {"buy", "a", "b"} gives "value" = "a" and "value
    // 2" = "b".
    for (size_t index = 1; index < texts.size(); ++index)
        values[index == 1 ? "value" : fmt::format("value {}", index)] = texts[index];
    return values;
}

std::string FirstGiven(std::initializer_list<std::string> texts) {
    for (const std::string& text : texts) {
        if (!text.empty())
            return text;
    }
    return {};
}
