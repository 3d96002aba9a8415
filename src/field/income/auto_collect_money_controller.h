#pragma once

#include "player_data/money.h"

struct Absence;

// The arithmetic of the money boxes. A planet with the auto-collect upgrade earns while the player is away, for as
// many hours as the upgrade's level allows, into the box of its currency. Times are in seconds.
class AutoCollectMoneyController {
public:
    // Whether any planet has the upgrade.
    static bool IsMoneyBoxAvailable();
    // How long an owned planet earns, and the longest of a currency's planets; 0 without the upgrade.
    static double GetFullTime(int indexPlanet);
    static double GetMaxFullTime(TypeCoins currency);
    // Whether the current planet's box has worked for as long as it can.
    static bool IsMoneyBoxFull();

    // Adds what was earned in the absence to each currency's box, as far as it has room.
    static void FillMoneyBoxes(const Absence& absence);

    // The coins of the absence's first `span` seconds: of all planets that share a planet's currency, and of one.
    static double CountMoneyInMoneyBox(int idPlanet, const Absence& absence, double span);
    static double CountMoneyInMoneyBoxOfPlanet(int indexPlanet, const Absence& absence, double span);

    // The whole seconds of that span under each doubling. The booster's do not count towards the box.
    static int GetSecondsOfX2CoinsRewardAbilityWhenPlayerWasAbsence(const Absence& absence, double span);
    static int GetSecondsOfX2CoinsStrangeChestWhenPlayerWasAbsence(const Absence& absence, double span);
    static int GetSecondsOfX2CoinsBoostWhenPlayerWasAbsence(const Absence& absence, double span);
};
