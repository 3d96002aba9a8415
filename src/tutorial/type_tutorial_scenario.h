#pragma once

// The lessons of the tutorial. The numbers are stored in saves.
enum class TypeTutorialScenario {
    None = 0,
    Merge = 1,
    BuyCat = 2,
    BuyImprovement = 3,
    TravelBetweenRegion = 5,
    RateUs = 6,
    TapTeaching = 7,
    AsteroidMinigame = 8,
    BuyForDiamonds = 9,
};
