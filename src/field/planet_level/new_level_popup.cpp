/*
 * Runs a window with two parts, an announcement and a sharing part, that blend into each other.
 * SetValues starts it off and has Refresh fill the texts and order a card; the card arrives
 * through an event in ShowCard, which reveals the share button. PressShare then blends to the
 * second part, and PressConfirmShare shares the text and closes the popup.
 */
#include "field/planet_level/new_level_popup.h"

#include "engine/text/format.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game_data/game_helper.h"
#include "game_data/tables/planets_db.h"
#include "korrimat/keys/token_information.h"
#include "korrimat/localization/localizator.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "store/sharing/share_manager.h"
#include "ui/dialogs/link_list.h"

REGISTER_POPUP(NewLevelPopup, "main/new_level");

namespace {

constexpr float blendTime = 0.4f;
constexpr float previewSwell = 1.05f;
constexpr float previewSwellTime = 2.5f;

} // namespace

void NewLevelPopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("levelUpContainer", levelUpContainer)("shareIntoContainer", shareIntoContainer)("planetImage", planetImage);
    b("titleText", titleText)("smallSharePreview", smallSharePreview)("bigSharePreview", bigSharePreview);
    b("shareButton", shareButton)("rewardCountTexts", rewardCountTexts);
    b("glowWindow", glowWindow)("glowShare", glowShare);
    b.Action("PressShare", this, &NewLevelPopup::PressShare);
    b.Action("PressConfirmShare", this, &NewLevelPopup::PressConfirmShare);
}

void NewLevelPopup::SetValues(int planetLevel) {
    // Stored before Refresh, which puts it in the title and on the card.
    level = planetLevel;
    ChangePartOfWindow(0);
    Refresh();
}

// The two alphas add up to 1: at 0.25 the announcement is at 0.75 and the sharing part at 0.25.
void NewLevelPopup::ChangePartOfWindow(float value) {
    levelUpContainer->alpha = 1 - value;
    shareIntoContainer->alpha = value;
}

void NewLevelPopup::Refresh() {
    const PlanetData& planet = PlanetsDB::Current().GetPlanetByID(PlayerData::DataPlanets().GetIdCurrentPlanet());
    planetImage->SetSprite(planet.PlanetSprite);
    titleText->SetText(
        Format("{0} \n {1} {2}", Localizator::Translate(planet.NameKey()), level, Localizator::Translate("level")));

    shareButton->SetActive(false);
    // Subscribed before the card is ordered, so a card that is ready at once is not missed. The
    // button stays hidden until then, as there would be no picture to show.
    ShareManager::ShareTexturePreparedEvent.Once(this, &NewLevelPopup::ShowCard);
    ShareManager::CreatePlanetLevelCard(planet.Id, level);

    // Taken from the income at this moment; the texts do not follow later changes.
    const double reward = PlayerData::DataResources().CoinsPerSecond() * ShareManager::rewardSeconds;
    for (const Ref<Text>& text : rewardCountTexts)
        text->SetText("+" + GameHelper::FormatPrice(reward));
}

void NewLevelPopup::ShowCard(Sprite card) {
    smallSharePreview->SetSprite(card);
    bigSharePreview->SetSprite(card);
    shareButton->SetActive(true);
}

void NewLevelPopup::PressShare() {
    // Loops without end, so PressConfirmShare has to kill it.
    Tween::Scale(bigSharePreview->node, previewSwell, previewSwellTime)
        .Eased(Ease::InOutSine)
        .Loops(Tween::forever, Loop::Yoyo);
    // Takes effect at once, not after the blend, so a second press cannot start another blend
    // during its 0.4 seconds.
    levelUpContainer->interactable = false;
    shareIntoContainer->SetActive(true);
    Tween::Value(this, 0, 1, blendTime, [this](double value) {
        ChangePartOfWindow(static_cast<float>(value));
    }).OnComplete(this, [this] {
        // Switched off only now, because the announcement must stay active to be seen fading.
        levelUpContainer->SetActive(false);
        glowWindow->SetActive(false);
        glowShare->SetActive(true);
    });
}

void NewLevelPopup::PressConfirmShare() {
    // A press while the popup is closing would otherwise share a second time.
    if (IsClosing())
        return;
    const std::string message = Format(Localizator::Translate("planet_level_share_text"), level,
                                       LinkList::GetLink(TypeLink::ShareLink, Platform::GooglePlay),
                                       LinkList::GetLink(TypeLink::ShareLink, Platform::AppStore));
    // The callback is tied to Application() and not to this popup, which closes just below and may
    // be gone when the callback runs.
    ShareManager::Share(
        "planet_level_share_title", message,
        {Application(), [] { ++PlayerData::DataStatistic().PlayerStatisticData().ValueOfAmountSharing; }});
    Tween::KillAll(bigSharePreview->node);
    Close();
}
