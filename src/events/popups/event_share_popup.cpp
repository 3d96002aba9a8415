/*
 * Turns between two pages of one popup by cross-fading them, and shares a picture from the second.
 * PressShare prepares the card and turns forward, closing the share page turns back, and
 * confirming sends the card and closes the popup. Derived popups supply the event data, the
 * picture, the message and the reward, and eventData must be set before sharing is pressed.
 */
#include "events/popups/event_share_popup.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "events/popups/event_facts.h"
#include "events/saves/event_data_wrapper.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "store/sharing/share_manager.h"

namespace {

constexpr float turnSeconds = 0.4f;

} // namespace

void EventSharePopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("firstPartOfPopup", firstPartOfPopup)("secondPartOfPopup", secondPartOfPopup);
    b("shareImagePreview", shareImagePreview);
    b.Action("PressShare", this, &EventSharePopup::PressShare);
    b.Action("PressCloseShareWindow", this, &EventSharePopup::PressCloseShareWindow);
    b.Action("PressConfirmShare", this, &EventSharePopup::PressConfirmShare);
}

void EventSharePopup::PressShare() {
    shareImagePreview->SetSprite(sharePicture);
    // The plain picture stands in until the card is ready. The listener is added before the card
    // is requested, so a card that is ready at once is not missed.
    ShareManager::ShareTexturePreparedEvent.Once(shareImagePreview, &Image::SetSprite);
    ShareManager::CreateCardOfCreature(sharePicture, EventFacts(eventData->GetTypeGameEvent()).Name());
    TurnPage(true);
}

void EventSharePopup::PressConfirmShare() {
    // A second press while the popup closes would share again.
    if (IsClosing())
        return;
    // Captures copies and not the popup, which is closed before the share may report back.
    const auto shared = [data = eventData, reward = ShareReward()] {
        reward();
        ++PlayerData::DataStatistic().PlayerStatisticData().ValueOfAmountSharing;
        data->GetStatiscticDataWrapper().AddEventShareCount();
    };
    ShareManager::Share("", ShareMessage(), shareImagePreview->GetSprite(), {eventData, shared});
    Close();
}

void EventSharePopup::TurnPage(bool toShare) {
    const Ref<Group> coming = toShare ? secondPartOfPopup : firstPartOfPopup;
    const Ref<Group> leaving = toShare ? firstPartOfPopup : secondPartOfPopup;
    coming->SetActive(true);
    coming->interactable = true;
    // The leaving page stops taking input at once but stays active until the fade ends, as it is
    // still partly visible.
    leaving->interactable = false;

    turning.End();
    // Starts from the present alpha, so a turn reversed at 0.3 goes back from 0.3 without a jump.
    Tween::Value(&turning, secondPartOfPopup->alpha, toShare ? 1 : 0, turnSeconds, [this](double value) {
        ChangePartOfWindow(value);
    }).OnComplete(this, [leaving] { leaving->SetActive(false); });
}

void EventSharePopup::ChangePartOfWindow(double value) {
    secondPartOfPopup->alpha = static_cast<float>(value);
    firstPartOfPopup->alpha = 1 - secondPartOfPopup->alpha;
}
