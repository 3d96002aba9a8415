#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

struct NumberStyle;

// A value that fills a place in a text.
class FormatValue {
public:
    FormatValue(std::string_view text) : value(text) {}
    FormatValue(const std::string& text) : value(std::string_view(text)) {}
    FormatValue(const char* text) : value(std::string_view(text)) {}
    FormatValue(float number) : value(number) {}
    FormatValue(double number) : value(number) {}
    FormatValue(int number) : value(int64_t{number}) {}
    FormatValue(unsigned number) : value(uint64_t{number}) {}
    FormatValue(int64_t number) : value(number) {}
    FormatValue(uint64_t number) : value(number) {}

    // Without a pattern a number takes its shortest form. Patterns are made of 0 (a digit), # (a digit unless it is
    // an idle zero), a point and a comma (groups of three), with any text around them; or are F, N or D and a count.
    // Halves round away from zero.
    std::string ToString(std::string_view pattern = {}) const;
    // Written another way than the player's, as a shop writes its prices.
    std::string ToString(std::string_view pattern, const NumberStyle& style) const;

private:
    std::variant<std::string_view, float, double, int64_t, uint64_t> value;
};

// The player's way of writing numbers.
struct NumberStyle {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";

    static NumberStyle& Current();
};

std::string FormatValues(std::string_view text, std::initializer_list<FormatValue> values);

// Fills the places of a text known only at run time, such as a translation: "{0}", "{1:00}", "{0:0.#}"; "{{" is a
// brace. A place without a value is a fault, and stays as it is. Texts that no player reads use fmt instead.
template <class... Values>
std::string Format(std::string_view text, const Values&... values) {
    return FormatValues(text, {FormatValue(values)...});
}
