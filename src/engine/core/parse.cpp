#include "engine/core/parse.h"

#include <fmt/format.h>

#include <stdexcept>

void ThrowBadValue(std::string_view text, std::string_view expected) {
    throw std::runtime_error(fmt::format("\"{}\" is not {}", text, expected));
}

void Parse(std::string_view text, bool& value) {
    if (text != "true" && text != "false")
        ThrowBadValue(text, "true or false");
    value = text == "true";
}

void Parse(std::string_view text, std::string& value) {
    value = text;
}

void Parse(std::string_view text, Vec2& value) {
    std::vector<float> n;
    Parse(text, n);
    if (n.size() != 1 && n.size() != 2)
        ThrowBadValue(text, "one or two numbers");
    value = {n.front(), n.back()};
}

void Parse(std::string_view text, Vec3& value) {
    std::vector<float> n;
    Parse(text, n);
    if (n.size() != 2 && n.size() != 3)
        ThrowBadValue(text, "two or three numbers");
    value = {n[0], n[1], n.size() == 3 ? n[2] : 0};
}

void Parse(std::string_view text, Insets& value) {
    std::vector<float> n;
    Parse(text, n);
    if (n.size() == 4)
        value = {n[0], n[1], n[2], n[3]};
    else if (n.size() == 1 || n.size() == 2)
        value = {n.front(), n.back(), n.front(), n.back()};
    else
        ThrowBadValue(text, "one, two or four numbers");
}

void Parse(std::string_view text, Color& value) {
    const bool hasAlpha = text.size() == 9;
    const char* const end = text.data() + text.size();
    uint32_t digits = 0;
    if ((text.size() != 7 && !hasAlpha) || text[0] != '#' || std::from_chars(&text[1], end, digits, 16).ptr != end)
        ThrowBadValue(text, "a colour like #rrggbb");
    value = hasAlpha ? Color::Hex(digits >> 8, (digits & 0xff) / 255.0f) : Color::Hex(digits);
}
