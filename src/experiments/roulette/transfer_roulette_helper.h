#pragma once

// The wheel of fortune's saved state. While no model is loaded every answer is false and nothing changes.
class TransferRouletteHelper {
public:
    static bool IsExperimentActive();

    // A free spin comes once a day, and one for a video every ten minutes. Asking ends a wait that is over.
    static bool HasFreeSpin();
    static bool HasRewardSpin();
    // Whether all that the video spin may still lack is the video.
    static bool IsRewardWaitOver();
    // The same with waits of minutes, for trying the wheel out.
    static bool HasFreeSpinTest();
    static bool HasRewardSpinTest();

    // Counting. A free spin and one for a video also begin their wait.
    static void AddSpinFree();
    static void AddSpinReward();
    static void AddPainSpin();
    static void OpenedRoulettePopup();

    // Whether the guided first spin has been made.
    static bool IsFirstSpin();
    static void HadFirstSpin();
    // Whether the narrator has revealed the wheel's button, and whether he is speaking of it.
    static bool IsOpen();
    static void HadOpen();
    static bool IsAfterProfessorStep();
    static void SetIsAfterProfessorStep(bool value);
};
