#pragma once

#include "engine/core/random.h"

#include <fmt/core.h>

#include <string>
#include <type_traits>

// A number held as its difference from a random offset, so that a balance cannot be found by searching memory for
// it. Never saved: its owner copies the plain value into a record first.
template <class T>
class MaskedNumber {
public:
    MaskedNumber() = default;
    MaskedNumber(T value) { SetValue(value); }
    operator T() const { return Value(); }

    T Value() const { return static_cast<T>(difference + static_cast<Stored>(offset)); }
    void SetValue(T value) {
        offset = Random().Int(-offsetLimit, offsetLimit);
        difference = static_cast<Stored>(value) - static_cast<Stored>(offset);
    }

    MaskedNumber& operator+=(T amount) { return *this = Value() + amount; }
    MaskedNumber& operator-=(T amount) { return *this = Value() - amount; }

    std::string ToString() const { return fmt::format("{}", Value()); }

private:
    // Unsigned arithmetic wraps around, which keeps an integer exact at both ends of its range.
    using Stored = std::conditional_t<std::is_integral_v<T>, unsigned, T>;

    static constexpr int offsetLimit = 123456;

    Stored difference = 0;
    int offset = 0;
};

using SDouble = MaskedNumber<double>;
using SFloat = MaskedNumber<float>;
using SInt = MaskedNumber<int>;
