/*
 * Draws one of three prizes, pays it out and then shows it in a popup of its own. SetData chooses
 * the event and describes what can be won; GiveReward, reached through OnWatched or called
 * directly, makes the draw and has this popup close together with the prize's. The amber described
 * and the amber paid both rest on EggPrice, so they grow or shrink with the price of an egg.
 */
#include "events/offers/va_chest_event_popup.h"

#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "events/core/event_assets_db.h"
#include "events/economy/event_balance.h"
#include "events/field/egg.h"
#include "events/field/quest_tracking.h"
#include "events/game_event_system.h"
#include "events/planet/common_event_controller.h"
#include "events/popups/event_facts.h"
#include "events/saves/event_data_wrapper.h"
#include "game_data/game_helper.h"
#include "korrimat/localization/localizator.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "store/rewards/reward_objects_animation.h"
#include "store/rewards/take_rewards_popup.h"

REGISTER_POPUP(VAChestEventPopup, "events/offers/video_chest");

namespace {

// Out of 101 draws, from 0 to 100. The rest are eggs.
constexpr int amberDraws = 75;
constexpr int diamondDraws = 20;
// Amber comes as so many egg prices; single precision, as the odds were always drawn.
constexpr float fewestEggs = 0.9f;
constexpr float mostEggs = 1.8f;

// Gives an empty sprite while no event's assets are current, so a prize can still be described and
// paid without its picture.
Sprite EventAsset(Sprite (*pick)(const EventAssetsDB&)) {
    const auto assets = EventAssetsDB::Current();
    return assets ? pick(*assets) : Sprite();
}

Sprite AmberStack() {
    return EventAsset([](const EventAssetsDB& assets) { return assets.Coins->AmbersStack; });
}

Sprite EggPicture() {
    return EventAsset([](const EventAssetsDB& assets) { return assets.Bubble; });
}

} // namespace

void VAChestEventPopup::Fields(Binder& b) {
    VideoChestPopup::Fields(b);
    b("backImage", backImage);
}

// The price depends on the event's count of first creatures. It is worked out anew for the grant,
// so it follows the count at that moment and not the one at SetData.
double VAChestEventPopup::EggPrice(const EventDataWrapper& event) {
    return GameEvents::Balance::GetPriceForEgg(event.GetAmountOfFirstCreatures());
}

void VAChestEventPopup::SetData(TypeGameEvent event) {
    typeGameEvent = event;
    eventData = GameEventSystem::GetGameEventData(event);
    // Without the event's data the descriptions stay unfilled, and GiveReward looks for the
    // running event instead.
    if (!eventData)
        return;
    const double price = EggPrice(*eventData);
    // At an egg price of 1000 the range runs from about 900 to about 1800.
    Describe(Prize::Money,
             RangeText(GameHelper::FormatPrice(price * fewestEggs), GameHelper::FormatPrice(price * mostEggs)),
             AmberStack());
    // What is drawn, not one more.
    Describe(Prize::Diamonds, RangeText(std::to_string(fewestDiamonds), std::to_string(mostDiamonds)));
    Describe(Prize::Creature, Localizator::Translate("creature"), EggPicture());
}

void VAChestEventPopup::OnWatched() {
    GiveReward();
    // Counted here and not in GiveReward, so a free chest, which calls GiveReward directly, does
    // not advance this quest.
    TrackEventQuests(QuestType::GetVAChest);
}

// The prize is shown over this popup, which closes when it has been taken: so a free chest, whose window is hidden
// before it has opened, needs nothing more.
void VAChestEventPopup::GiveReward() {
    // The flag is set before anything is drawn, so a repeated call pays nothing.
    if (std::exchange(isRewarded, true))
        return;
    // The event's type is replaced along with its data, because the egg and the amber's animation
    // are chosen by the type and must belong to the same event.
    if (!eventData) {
        eventData = GameEventSystem::GetCurrentGameEventData();
        typeGameEvent = eventData->GetTypeGameEvent();
    }
    const int draw = Random().Int(0, 101);
    // Draws 0 to 74 give amber, 75 to 94 diamonds and 95 to 100 the egg: 75, 20 and 6 chances out
    // of 101.
    const Ref<TakeRewardsPopup> shown = draw < amberDraws                  ? GiveAmber()
                                        : draw < amberDraws + diamondDraws ? GiveDiamonds()
                                                                           : GiveEgg();
    shown->ClosedEvent.Add(this, &VAChestEventPopup::Close);
}

Ref<TakeRewardsPopup> VAChestEventPopup::GiveAmber() {
    const double amber = EggPrice(*eventData) * Random().Float(fewestEggs, mostEggs);
    eventData->AddAmber(amber);
    const auto shown = TakeRewardsPopup::Open({{TypeReward::EventCoin, AmberStack(), GameHelper::FormatPrice(amber)}});
    RewardObjectsAnimation::PlayAfter(*shown, RewardObjectsAnimation::TypeReward::Amber, typeGameEvent);
    return shown;
}

Ref<TakeRewardsPopup> VAChestEventPopup::GiveDiamonds() {
    // Drawn once and kept, so that the wallet, the safe and the prize popup all get the same
    // number.
    const int diamonds = DrawDiamonds();
    PlayerResourcesDataWrapper& wallet = PlayerData::DataResources();
    wallet.AddMoney(diamonds, TypeMoney::Diamond);
    wallet.AddDiamondsInSafe(diamonds);
    const auto shown = TakeRewardsPopup::Open({RewardItem::Diamonds(diamonds)});
    RewardObjectsAnimation::PlayAfter(*shown, RewardObjectsAnimation::TypeReward::Diamond);
    return shown;
}

// The egg is in the save at once; on a field that is not on show it waits there.
Ref<TakeRewardsPopup> VAChestEventPopup::GiveEgg() {
    const Ref<CommonEventController> planet = GameEventSystem::GetGameEventController(typeGameEvent);
    // Null when the event has no planet controller; the prize popup is shown all the same, without
    // the effect afterwards.
    const Ref<Egg> egg = planet ? planet->CreateAndGetEggForVAChest() : nullptr;
    const auto shown =
        TakeRewardsPopup::Open({{TypeReward::Creature, EggPicture(), EventFacts(typeGameEvent).Translate("EggName")}});
    // The handler belongs to the application and not to this popup, which closes on the same event
    // and so need not outlast it for the egg's effect to play.
    shown->ClosedEvent.Add(Application(), [egg] {
        if (egg)
            egg->SetRewardEffect();
    });
    return shown;
}

// Hides the window and its backdrop but leaves the popup itself open, as it still has to hear that
// the prize was taken.
void VAChestEventPopup::DisableWindow() {
    window->SetActive(false);
    backImage->SetEnabled(false);
}
