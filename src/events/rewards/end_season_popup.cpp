/*
 * Shows how a finished season went and lets the player share it. SetData fills every text and
 * picture at once from the results, then opens the download popup, and TakeAssets swaps in the
 * event's own cup and share picture if the bundle arrives. ShareMessage relies on the rank and
 * event that SetData stored, so SetData has to come first.
 */
#include "events/rewards/end_season_popup.h"

#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/core/event_assets_db.h"
#include "events/popups/event_facts.h"
#include "events/saves/event_data_wrapper.h"
#include "game_data/download/downloading_assets_popup.h"
#include "korrimat/localization/localizator.h"
#include "ui/dialogs/link_list.h"
#include "ui/popups/popup_system.h"

REGISTER_POPUP(EndSeasonPopup, "event_popups/season_end");

namespace {

constexpr int lastPlaceOnPodium = 3;
constexpr int lastTopPlace = 10;

// Places 1 to 3 have a sentence each, 4 to 10 share one, and all lower places share another: 2
// gives "2", 7 gives "10" and 42 gives "500". The missing place is tested first because -1 would
// also pass as a podium place.
std::string ShareMessageKey(int place) {
    const std::string key = "EndSeasonPopup.ShareRankMessage.";
    if (place == EndSeasonResults::noPlace)
        return key + "NoRank";
    if (place <= lastPlaceOnPodium)
        return key + std::to_string(place);
    return key + (place <= lastTopPlace ? "10" : "500");
}

} // namespace

void EndSeasonPopup::Fields(Binder& b) {
    EventSharePopup::Fields(b);
    b("cupImage", cupImage)("rewardPicture", rewardPicture)("rewardPictureSprites", rewardPictureSprites);
    b("rankMedalText", rankMedalText)("rankText", rankText)("scoreText", scoreText)("messageText", messageText);
    b("planetRewardContainer", planetRewardContainer)("planetReward", planetReward)("planetText", planetText);
    b("diamondsRewardContainer", diamondsRewardContainer)("diamondsText", diamondsText);
    b("noRewardText", noRewardText)("shareTitleText", shareTitleText);
}

void EndSeasonPopup::SetData(const EndSeasonResults& results, Ref<EventDataWrapper> data) {
    eventData = data;
    // Set before ShowPlace, which reads the member and not the results.
    playerRank = results.PlayerRank;
    const EventFacts event(data->GetTypeGameEvent());

    ShowPlace();
    // The inner Format groups the thousands, so 1234567 reads as 1,234,567. The 64-bit type leaves
    // room for scores beyond the range of an int.
    scoreText->SetText(
        Format(Localizator::Translate("EndSeasonPopup.Score"), Format("{0:#,0}", ToInt<int64_t>(results.Score))));
    messageText->SetText(Format(event.Translate("EndSeasonPopup.Description"), event.Name()));

    // The picture and name below are filled in even when their container stays hidden.
    planetRewardContainer->SetActive(results.PlanetReward);
    planetReward->SetSprite(event.RewardPlanet().PlanetSprite);
    planetText->SetText(event.RewardPlanetName());
    diamondsRewardContainer->SetActive(results.DiamondsReward > 0);
    diamondsText->SetText(Format("+ {0}", results.DiamondsReward));
    noRewardText->SetActive(!results.PlanetReward && results.DiamondsReward == 0);

    shareTitleText->SetText(Format(Localizator::Translate("EndEventPopup.ShareTitle"), event.RewardPlanetName()));
    // Stands in until the bundle brings the event's own picture, and remains if it never does.
    sharePicture = event.Preview();

    const auto download = PopupSystem::Instance().OpenPopup<DownloadingAssetsPopup>();
    // Subscribed before the tracking starts, so that a bundle which is ready at once is not
    // missed.
    download->OnSuccess.Add(this, &EndSeasonPopup::TakeAssets);
    download->SetBundleToTrack(event.Row().GetAssetBundleLink(), "");
}

void EndSeasonPopup::ShowPlace() {
    rankText->SetActive(playerRank != EndSeasonResults::noPlace);
    rankText->SetText(Format(Localizator::Translate("EndSeasonPopup.RankText"), playerRank));

    // The sprites start at index 0 and the ranks at 1: with three sprites, rank 3 shows sprite 2,
    // while rank 4 and noPlace show no medal.
    const bool hasMedal = playerRank >= 1 && playerRank <= std::ssize(rewardPictureSprites);
    rewardPicture->SetActive(hasMedal);
    if (hasMedal)
        rewardPicture->SetSprite(rewardPictureSprites[playerRank - 1]);
    rankMedalText->SetText(std::to_string(playerRank));
}

void EndSeasonPopup::TakeAssets(const std::shared_ptr<Bundle>& bundle) {
    // The member keeps the content alive for as long as the popup shows its sprites. If the bundle
    // yields none, the pictures set earlier stay.
    assets = EventAssetsDB::FromBundle(*bundle);
    if (!assets)
        return;
    cupImage->SetSprite(assets->Cup);
    sharePicture = assets->Share;
}

// Works before the download has finished, as it needs only the event's type and the rank. The rank
// is passed for noPlace too, where it is -1.
std::string EndSeasonPopup::ShareMessage() const {
    const std::string message = EventFacts(eventData->GetTypeGameEvent()).Translate(ShareMessageKey(playerRank));
    return Format(message, playerRank) + " " + LinkList::GetActualLink(TypeLink::MarketGameLink);
}
