#pragma once

#include "engine/core/callback.h"

// Settles the player's absence: fills the money boxes and the event's amber box, and pays out the current planet's
// box, silently if it has hardly worked and otherwise through its popup.
class MoneyBoxCheck : public Owner {
public:
    explicit MoneyBoxCheck(Callback<bool> setPause) : setPause(std::move(setPause)) {}

    // Without the server's time there is no telling how long the player was away: the settlement then waits for it.
    void Check();

private:
    void WaitForClock();
    void Settle();
    void FillAmberBox(double seconds);
    void PayOut();
    void OpenPopupWhenAlone();

    Callback<bool> setPause;
    Scope waitingForClock;
    Scope waitingForPopups;
};
