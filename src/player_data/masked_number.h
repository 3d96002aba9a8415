#pragma once

#include "engine/core/random.h"

#include <fmt/core.h>

#include <bit>
#include <cstdint>
#include <string>
#include <type_traits>

// A number held as its bits crossed with a random key, so that a balance cannot be found by searching memory for it.
// Every value reads back exactly, a wallet at the top of what a double holds whole too. Never saved: its owner copies
// the plain value into a record first.
template <class T>
class MaskedNumber {
public:
    MaskedNumber() = default;
    MaskedNumber(T value) { SetValue(value); }
    operator T() const { return Value(); }

    T Value() const { return std::bit_cast<T>(static_cast<Bits>(masked ^ Mask())); }
    void SetValue(T value) {
        key = Random().Int(-keyLimit, keyLimit);
        masked = static_cast<Bits>(std::bit_cast<Bits>(value) ^ Mask());
    }

    MaskedNumber& operator+=(T amount) { return *this = Value() + amount; }
    MaskedNumber& operator-=(T amount) { return *this = Value() - amount; }

    std::string ToString() const { return fmt::format("{}", Value()); }

private:
    using Bits = std::conditional_t<sizeof(T) == sizeof(uint64_t), uint64_t, uint32_t>;
    static_assert(sizeof(T) == sizeof(Bits) && std::is_arithmetic_v<T>);

    static constexpr int keyLimit = 123456;

    // The key spread over every bit, so that the high ones are hidden as well as the low.
    Bits Mask() const { return static_cast<Bits>(static_cast<uint64_t>(key) * 0x9e3779b97f4a7c15u); }

    // All bits zero reads back as zero.
    Bits masked = 0;
    int key = 0;
};

using SDouble = MaskedNumber<double>;
using SFloat = MaskedNumber<float>;
using SInt = MaskedNumber<int>;
