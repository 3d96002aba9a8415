/*
 * Shows the amber box's content and moves it to the player's amber when the popup is answered with
 * no. The data comes from SetData, or from the current event if none was given by the time OnStart
 * runs. The video doubles the box through the event data, and Refresh then reads the new amount
 * back, so the popup keeps no amount of its own.
 */
#include "events/popups/event_start_collected_popup.h"

#include "events/core/event_assets_db.h"
#include "events/field/quest_tracking.h"
#include "events/game_event_system.h"
#include "events/saves/event_data_wrapper.h"
#include "field/income/money_box_view.h"
#include "store/ads/rewarded_video.h"
#include "store/rewards/reward_objects_animation.h"

REGISTER_POPUP(EventStartCollectedPopup, "event_popups/amber_box");

void EventStartCollectedPopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("view", view)("videoOffer", videoOffer);
    b.Action("TakeX2Coins", this, &EventStartCollectedPopup::TakeX2Coins);
}

void EventStartCollectedPopup::SetData(Ref<EventDataWrapper> eventData) {
    // The first data given stays for the popup's life; a later call only refreshes the view.
    if (!data)
        data = eventData;
    view->SetTime(data->GetTimeOfWorkingAmberBox(), data->GetMaxWorkingTimeAmberBox());
    Refresh();
}

void EventStartCollectedPopup::OnStart() {
    // Data set by the opener takes precedence over the current event.
    if (!data)
        SetData(GameEventSystem::GetCurrentGameEventData());
}

void EventStartCollectedPopup::Refresh() {
    view->SetAmount(data->GetAmberInAmberBox());
    videoOffer->SetActive(!data->IsX2Used());
    // Before doubling both icons are the plain coin; afterwards the second becomes the x2 icon.
    if (const auto assets = EventAssetsDB::Current())
        view->SetCoins(assets->Coins->Amber, data->IsX2Used() ? assets->Coins->AmberX2Icon : assets->Coins->Amber);
}

void EventStartCollectedPopup::TakeX2Coins() {
    // The box can be doubled once, and not while the popup is closing, when OnPressNo may already
    // have emptied it.
    if (IsClosing() || data->IsX2Used())
        return;
    RewardedVideo::Play(TypeAdWarning::EventMoneyBox, {data, &EventDataWrapper::UseX2},
                        {this, &EventStartCollectedPopup::Refresh});
}

void EventStartCollectedPopup::OnPressNo() {
    // Emptied now and not on closing, or a save in between would keep the amber in both places.
    const double amber = data->GetAmberInAmberBox();
    data->ClearAmberBox();
    data->AddAmber(amber);
    RewardObjectsAnimation::PlayAfter(*this, RewardObjectsAnimation::TypeReward::Amber, data->GetTypeGameEvent());
    TrackEventQuests(data->GetTypeGameEvent(), QuestType::CollectAmberMoneyBox);
}
