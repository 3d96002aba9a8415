#pragma once

// More things to spend diamonds on. While no model is loaded every answer is false or 0, and nothing changes.
class NewCurrencySinksHelper {
public:
    static constexpr int capsuleBoostPrice = 2;

    static bool IsExperimentActive();

    // The capsule boost makes capsules come faster for a short while: whether it runs, may be offered, and is free.
    static bool IsCapsuleProgressBoostActive();
    static bool IsReadyCapsuleProgressBoost();
    static bool HasFreeCapsuleProgressBoost();
    // Starts it. False when it costs diamonds that the player lacks, who is then told so.
    static bool GetCapsuleProgressBoost(bool withAds);
    static void SkipCapsuleProgressBoost();
    // Begins the wait for the first free boost, unless it has begun.
    static void CheckFirstLastUseFree();
    static void OpenedCapsuleBoostPopup();

    // The store ship visits the space map. Its first use is free; IsFirstUse means that it has been taken.
    static bool CanStartSpaceStoreShip();
    static void StartSpaceStoreShip();
    static bool IsFirstUseSpaceStoreShip();
    static void SetFirstUseSpaceStoreShip();
    static void SetUseSpaceStoreShip();
    static void OpenedSpaceStoreShipPopup();

    // The mission boost, which is not on offer at present: even one that was bought does not show.
    static bool IsMissionBoost() { return false; }
    static void SetActiveMissionBoost(bool value);
    static bool GetMissionBoost();
    static void OpenedMissionBoostPopup();

    // This experiment's own tally of the wheel of fortune. Asking for the free spin begins a new day when one is due.
    static int GetSpinPrice();
    static bool HasFreeSpin();
    static void AddSpin();
    static double GetLastSpinDoubleCoinsTime();
    static void SetLastSpinDoubleCoinsTime(double time);
    static void OpenedRoulettePopup();
    static bool IsFirstSpin();
    static void HadFirstSpin();
};
