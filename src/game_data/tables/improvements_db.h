#pragma once

#include "game_data/kinds.h"
#include "player_data/money.h"

#include <string>
#include <vector>

class Archive;

// One level of an upgrade: its effect, and the price of reaching it.
struct ImprovementLevelInfo {
    float Value = 0;
    double Price = 0;
    ::TypeMoney TypeMoney = ::TypeMoney::Free;

    // The level that the current planet has, or a given one. A level past the table's end is taken as the last, and
    // the planet's is set back to that. Null only for a kind that the table lacks.
    static const ImprovementLevelInfo* GetCurrentLevelInfoImprovement(TypeImprovement type);
    static const ImprovementLevelInfo* GetCurrentLevelInfoImprovement(TypeImprovement type, int level);

    void Fields(Archive& a);
};

// One kind of upgrade. The first purchase buys level 0.
struct ImprovementDBItem {
    TypeImprovement Type = TypeImprovement::Null;
    int NumberCreatureToOpen = 0;
    std::vector<ImprovementLevelInfo> InfoLevels;

    void Fields(Archive& a);
};

// The upgrade table. Its variant is chosen at its first use, and follows the experiments only if the balance has been
// loaded by then (see LoadBalance).
class ImprovementsDB {
public:
    static const ImprovementsDB& Current();

    static const std::vector<ImprovementDBItem>& GetAllImprovements();
    // Null for a level that does not exist, and for a kind that the table lacks.
    static const ImprovementLevelInfo* GetImprovementLevelInfo(TypeImprovement type, int level);

    // The last level and the number of levels; both are -1 for a kind that the table lacks.
    static int GetMaxLevel(TypeImprovement type);
    static int GetLevelsOfImprovement(TypeImprovement type);
    // Whether the level exists, not whether it is the last.
    static bool IsMaxLevel(TypeImprovement type, int level);
    // The lowest level whose effect is at least `value`; 0 when there is none.
    static int FindLevelByValue(TypeImprovement type, double value);

    // How many creatures a planet must have discovered before it offers the upgrade.
    static int GetNumberCreatureToOpen(TypeImprovement type);
    // Whether the wallet covers the next level of one of the three basic upgrades.
    static bool IsEnoughMoneyForBuySomething();
    static const std::string& GetVersion();

    void Fields(Archive& a);

    std::vector<ImprovementDBItem> AllImprovements;
    std::string version;
};
