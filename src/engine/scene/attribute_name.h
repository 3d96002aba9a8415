#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The name of a layout's attribute with a hash of it, which a search along an element's attributes compares first: a
// spawn asks each element for every attribute that its node and components know, and most of them it lacks.
struct AttributeName {
    constexpr AttributeName(std::string_view text) : text(text), hash(Hash(text)) {}
    // A name written in the code is hashed as it is compiled.
    template <size_t size>
    consteval AttributeName(const char (&text)[size]) : AttributeName(std::string_view(text, size - 1)) {}
    AttributeName(const std::string& text) : AttributeName(std::string_view(text)) {}

    static constexpr uint32_t Hash(std::string_view text) {
        uint32_t hash = 2166136261u;
        for (const char c : text)
            hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        return hash;
    }

    std::string_view text;
    uint32_t hash;
};
