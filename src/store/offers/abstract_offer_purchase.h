#pragma once

#include "game_data/time_left.h"
#include "ui/popups/base_popup.h"
#include "ui/sound/sound_name.h"

class StoreElem;
class TabButtonSpript;
class Text;
class TimerObject;

// The base of every popup that sells one product against a countdown. Yes buys it. A timer that was paused for the
// opening starts when that is over, and the popup closes when the offer ends.
class AbstractOfferPurchasePopup : public BasePopup {
public:
    void Fields(Binder& b) override;

    void Close() override;

protected:
    virtual std::shared_ptr<TimerObject> GetTimer() const = 0;
    // Ends the offer.
    virtual void StopTimer() = 0;
    // The offer's tab, which is shown when the popup closes while the offer runs.
    virtual Vec2 GetPositionPurchaseButton() const = 0;
    virtual void SetPurchaseButtonAsActive() = 0;
    virtual std::string GetTimerString(TimeLeft timeLeft) const = 0;

    void Initializing() override;
    void OnOpenWindowComplete() override;
    void OnPressYes() override;

    Ref<StoreElem> offerPurchasesElem;
    // The words before a countdown, translated.
    std::string TimerLabel;

private:
    void ResumeTimer();
    void RefreshTime();

    Ref<Text> timerText;
    // In hours. A longer countdown can only come from a wrong clock, and is thrown away.
    int timeLimit = 24;
    SoundName fineBuySound{"purchase_done"};
    SoundName badBuySound{"purchase_failed"};

    std::shared_ptr<TimerObject> timerOffer;
};

// The base of every tab that counts an offer down, and ends it. It goes beside a TabButtonSpript, as in the layout
// store/starter_tab, and lists the action OpenOfferPopup.
class AbstractOfferPurchaseTab : public Component {
public:
    void Fields(Binder& b) override;
    void Init(TabButtonSpript& tabButton);

protected:
    virtual std::shared_ptr<TimerObject> GetTimer() const = 0;
    // True ends the offer early.
    virtual bool IsNoAds() const = 0;
    virtual void OnStopTimer() = 0;
    virtual void OpenOfferPopup() = 0;

private:
    void OnTabOpened();
    void OnTabHidden();
    void RefreshTime();
    void StopOffer();

    Ref<Node> timer;
    Ref<Text> timerText;

    Ref<TabButtonSpript> tabButtonScript;
    std::shared_ptr<TimerObject> timerOffer;
    Scope counting;
};
