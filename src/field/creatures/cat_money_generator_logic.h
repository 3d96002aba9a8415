#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

#include <optional>

struct CreatureDBItem;

// Makes the coins of one creature of the current planet: works out their worth, shows them rising, and pays them.
// Each box is the creature's own, in the world.
class CatMoneyGeneratorLogic {
public:
    explicit CatMoneyGeneratorLogic(int catId);

    // Only a tap can be critical or a mega tap.
    void GenerateCoin(const Rect& box, bool tap);
    void GenerateDiamond(const Rect& box, bool addToMoney) const;

    // Into that planet's currency, which is not the one on show while the player looks at the space map or an event.
    static void Pay(double coins, int idPlanet);

    // The critical tap that the lesson on tapping promises.
    static inline Event<> Onx25TutorialClickGet;

private:
    double CoinValue(bool tap) const;
    // The factor of a critical tap, when this is one.
    std::optional<float> RollCritical();
    int Draw();

    const CreatureDBItem& actualCatInfo;
    const int idPlanet;
    int countTutorialClicks = 0;
};
