#pragma once

#include "game_data/race.h"
#include "game_data/time_left.h"

#include <memory>
#include <string>

class TimerObject;

// Small things that many screens need: amounts and times as text, and questions about the field and the planets.
class GameHelper {
public:
    // Amounts in short form: 999, 1.5K, 20M, 3B, 4T, then 1aa, 1ab and so on. `willShowDouble` allows two decimals.
    static std::string FormatPrice(double value, bool willShowDouble = true);
    static std::string FormatNumberToDigits(double number, bool withDecimals, std::string_view suffix);
    // The amount in whole units of its suffix, and any value in whole steps. Halves go to the even neighbour.
    static double GetNumberAsFormatPrice(double value);
    static double Round(double value, double accuracy);

    // "01:02:05" or "01:02", and "62:05". With `withAnimDevide` the colon blinks, giving way to one blank or two.
    // Wherever a TimeLeft is asked for, a number of seconds will do.
    static std::string GetTimeStringLikeTimer(TimeLeft time, bool withSecond, bool withAnimDevide = false,
                                              bool doubleSpace = false);
    static std::string GetTimeStringMinutesSeconds(double time, bool withAnimDevide = false, bool doubleSpace = false);
    static std::string_view GetAnimDivide();
    static std::string_view GetAnimDivideSingle();

    // With translated units: "01h 02m 05s"; the two largest, as in "1 d 3 h"; and whole days.
    static std::string GetTimeStringLikeClock(TimeLeft time, bool withSecond);
    static std::string GetTimeStringLikeDayHoursMinutesSeconds(TimeLeft time);
    static std::string GetTimeStringLikeDay(double time);

    // "31.12.2027" or "31.12.2027 18:30[:00]" as seconds since 1970. Throws for anything else, or for an earlier date.
    static double ParseStringDateToTimestamp(std::string_view date);
    static std::string ParseTimestampToDateYYYYMMDD(double timestamp);

    // The capsules, creatures and boxes of a region. The index is one of the player's planets; -1 is the current one.
    static int GetCountGameItemsByRegion(int idRegion, int indexPlanet = -1);
    static bool IsRegionFull(int idRegion, int indexPlanet = -1);
    // The same for the first planet, where notifications look.
    static int GetCountGameItemsAtRegion(int regionIndex);
    static bool IsSecondRegionFull(int numberOfBubbles);

    // The top creature of the current planet, and the way there from 0 to 1: quick at first and slow near the end.
    static int GetMaxCreatureId();
    static float GetFakeAmountProgressOpenedCat();

    // The main planets follow each other as 0, 1, 2, 3, 4, 12.
    static int GetNextMainPlanetId(int lastMainPlanetId) { return lastMainPlanetId < 4 ? lastMainPlanetId + 1 : 12; }
    static bool IsOnEventRewardPlanet();
    static bool DoesPlanetUseRemoteBundles(int planetId);
    // True for every race but the first six. RaceTree::IsEventRace is the strict test.
    static bool IsRaceFromRewardPlanet(TypeRace race) { return race < TypeRace::Simple || race > TypeRace::Templars; }

    // The double-coins timer of the currency on show, even if it has run out; null when there is none.
    static std::shared_ptr<TimerObject> Get2xTimer();
};
