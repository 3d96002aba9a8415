#pragma once

// What a price or a reward is paid in.
enum class TypeMoney { Free = 0, Coin = 1, Diamond = 2 };

// The coin currencies. Each planet earns and spends one of them; the numbers index the saved balances.
enum class TypeCoins {
    Default = 0,
    Bug = 1,
    Ocean = 2,
    Dragons = 3,
    Avian = 4,
    Halloween = 5,
    NewYear = 6,
    FantasyForest = 7,
};
inline constexpr unsigned numberOfCurrencies = 8;

struct Money {
    TypeMoney Type = TypeMoney::Free;
    float Number = 0;
};
