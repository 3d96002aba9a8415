#pragma once

#include "engine/core/callback.h"
#include "engine/core/owner.h"

class StartCollectPopup;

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
    // The box's coins, time and fullness, also into a popup that shows it already.
    static void Show(const Ref<StartCollectPopup>& popup);

    Callback<bool> setPause;
    Scope waitingForClock;
    Scope waitingForPopups;
};
