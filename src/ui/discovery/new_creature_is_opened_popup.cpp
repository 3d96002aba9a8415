/*
 * Presents a newly found creature and lets the player share a card of it. SetData has to run
 * first, since it stores the creature and region that the later steps read, and it requests the
 * card. The card arrives through an event, and only then does the share button appear. Two groups
 * are stacked in the popup, and one blend value moves between them, with the discovery at 0 and
 * the share window at 1. Closing refreshes the scene and menu, and may start a tutorial step.
 */
#include "ui/discovery/new_creature_is_opened_popup.h"

#include "engine/scene/scene.h"
#include "engine/text/format.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game_data/game_helper.h"
#include "game_data/tables/creatures_db.h"
#include "game_data/tables/planets_db.h"
#include "korrimat/keys/token_information.h"
#include "korrimat/localization/local_numbers.h"
#include "korrimat/localization/localizator.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "store/sharing/share_manager.h"
#include "tutorial/narrative_tutorial_controller.h"
#include "ui/dialogs/link_list.h"
#include "ui/discovery/discovery_strips.h"
#include "ui/main_screen/gui_controller.h"
#include "ui/sound/sound_controller.h"

REGISTER_POPUP(NewCreatureIsOpenedPopup, "discovery/new_creature");

namespace {

constexpr int homePlanet = 0;
constexpr int lastRegion = 4;
// Creatures with a lower id request no card, so their share button stays hidden.
constexpr int firstSharedCreature = 7;

constexpr float breathScale = 1.05f;
constexpr float breathSeconds = 0.65f;
constexpr float blendSeconds = 0.4f;

} // namespace

void NewCreatureIsOpenedPopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("firstPartOfPopup", firstPartOfPopup)("glowWindow", glowWindow)("openNewCreatureSound", openNewCreatureSound);
    b("imageCreature", imageCreature)("nameCreature", nameCreature)("creatureDescriptionText", creatureDescriptionText);
    b("ageOfCreaturesProgress", ageOfCreaturesProgress)("iconsOfRegions", iconsOfRegions);
    b("regionImageOnTheFirstWindow", regionImageOnTheFirstWindow);
    b("nextRegionImage", nextRegionImage)("nextChooseWayImage", nextChooseWayImage);
    b("secondPartOfPopup", secondPartOfPopup)("glowShare", glowShare)("shareButton", shareButton);
    b("shareImageSmallPreview", shareImageSmallPreview)("shareImageBigPreview", shareImageBigPreview);
    b("rewardCountTexts", rewardCountTexts);
    b.Action("PressShare", this, &NewCreatureIsOpenedPopup::PressShare);
    b.Action("PressCloseShareWindow", this, &NewCreatureIsOpenedPopup::PressCloseShareWindow);
    b.Action("PressConfirmShare", this, &NewCreatureIsOpenedPopup::PressConfirmShare);
}

void NewCreatureIsOpenedPopup::Initializing() {
    // The reward is a stretch of the player's current income, worked out once here, so every label
    // shows the same amount even if income changes while the popup is up.
    const double reward = PlayerData::DataResources().CoinsPerSecond() * ShareManager::rewardSeconds;
    for (const Ref<Text>& text : rewardCountTexts)
        text->SetText("+" + GameHelper::FormatPrice(reward));
}

void NewCreatureIsOpenedPopup::SetData(int id) {
    idCreature = id;
    idRegion = CreaturesDB::GetCreatureInfo(id).IdRegion;
    SoundController::Play2D(openNewCreatureSound);

    // The button has to be hidden before the card is requested, because OnGeneratedCard turns it
    // on. In the other order, a card that came at once would lose its button.
    shareButton->SetActive(false);
    secondPartOfPopup->SetActive(false);
    ChangePartOfWindow(0);
    if (id >= firstSharedCreature) {
        // Subscribing comes before the request so that a card finished during the call isn't
        // missed.
        ShareManager::ShareTexturePreparedEvent.Once(this, &NewCreatureIsOpenedPopup::OnGeneratedCard);
        ShareManager::CreateCartOfCreature(id);
    }

    const PlanetData& planet = PlanetsDB::Current().GetPlanetByID(PlayerData::DataPlanets().GetIdCurrentPlanet());
    ShowCreature(planet);
    ShowProgress(planet);
}

void NewCreatureIsOpenedPopup::ShowCreature(const PlanetData& planet) {
    const TypeRace race = PlayerData::DataPlanets().GetCurrentPlanet()->PlanetProgressData().ActualRace();
    const CreatureDBItem& info = CreaturesDB::GetCreatureInfo(idCreature);
    imageCreature->SetSprite(CreaturesDB::GetSpriteOfCreature(idCreature, race));

    std::string name = Localizator::Translate(CreaturesDB::GetTranslationKeyOfNameCreature(info, race));
    // Ordinary planets other than the first put a translated prefix before the name: on planet 2
    // it is the text of planet_prefix_2, a hyphen and the creature's name. Reward planets use the
    // plain name.
    if (planet.Id != homePlanet && !planet.IsEventRewardPlanet)
        name = Localizator::Translate("planet_prefix_" + std::to_string(planet.Id)) + "-" + name;
    nameCreature->SetText(name);

    creatureDescriptionText->SetText(
        Localizator::Translate("wiki_labels_size") + " " +
        SizeText(CreaturesDB::GetRaceInfoOfCreature(info, race).Meters) + "\n" +
        Localizator::Translate(CreaturesDB::GetTranslationKeyOfDescruptionCreature(info, race)));
}

void NewCreatureIsOpenedPopup::ShowProgress(const PlanetData& planet) {
    // Past the top creature there is nothing to advance to, so the strip is hidden and the images
    // below are left untouched.
    const bool isTopCreature = idCreature >= GameHelper::GetMaxCreatureId();
    ageOfCreaturesProgress->SetActive(!isTopCreature);
    if (isTopCreature)
        return;
    ageOfCreaturesProgress->SetNewCats(idCreature);

    // A reward planet has three regions, and borrows the icons of the last two for its second and third.
    regionImageOnTheFirstWindow->SetSprite(iconsOfRegions.at(idRegion + (planet.IsEventRewardPlanet ? 3 : 1)));
    // On an ordinary planet regions 1 and 2 end in a choice of way, so that image replaces the one
    // for the next region. Exactly one of the two is shown.
    const bool endsInFork = !planet.IsEventRewardPlanet && (idRegion == 1 || idRegion == 2);
    nextChooseWayImage->SetActive(endsInFork);
    nextRegionImage->SetActive(!endsInFork);
}

void NewCreatureIsOpenedPopup::OnOpenWindowComplete() {
    BasePopup::OnOpenWindowComplete();
    // The breathing waits for the opening to finish, and stretches the height alone.
    Tween::ScaleY(imageCreature->node, breathScale, breathSeconds).Loops(Tween::forever, Loop::Yoyo);
}

void NewCreatureIsOpenedPopup::OnCloseWindowComplete() {
    BasePopup::OnCloseWindowComplete();
    Scene::Arrange();
    GuiController::RefreshMenu();
    // The narrator may not exist, so it is checked before use. The step belongs to creatures of
    // the last region only, going by the region stored in SetData.
    if (const auto narrator = NarrativeTutorialController::Instance(); narrator && idRegion == lastRegion)
        narrator->ShowStep(NarrativeStep::LastCreature);
}

void NewCreatureIsOpenedPopup::OnGeneratedCard(Sprite sprite) {
    shareImageSmallPreview->SetSprite(sprite);
    shareImageBigPreview->SetSprite(sprite);
    // The button comes last, so the share window can't be opened before both previews have their
    // picture.
    shareButton->SetActive(true);
}

void NewCreatureIsOpenedPopup::PressShare() {
    BlendWindows(true);
}

void NewCreatureIsOpenedPopup::PressCloseShareWindow() {
    BlendWindows(false);
}

void NewCreatureIsOpenedPopup::PressConfirmShare() {
    BlendWindows(false);
    // Hiding the button rules out a second share of the same card while the popup is closing.
    shareButton->SetActive(false);
    const std::string message =
        Format(Localizator::Translate("Share_Message"), LinkList::GetLink(TypeLink::ShareLink, Platform::GooglePlay),
               LinkList::GetLink(TypeLink::ShareLink, Platform::AppStore));
    // The callback belongs to the application and not to this popup, which closes right after the
    // call. The share count goes up when the callback runs, not when the button is pressed.
    ShareManager::Share(
        "", message, {Application(), [] { ++PlayerData::DataStatistic().PlayerStatisticData().ValueOfAmountSharing; }});
    Close();
}

// The two alphas add up to 1: a value of 0.25 leaves the discovery at 0.75 and the share window at
// 0.25.
void NewCreatureIsOpenedPopup::ChangePartOfWindow(float value) {
    firstPartOfPopup->alpha = 1 - value;
    secondPartOfPopup->alpha = value;
}

void NewCreatureIsOpenedPopup::BlendWindows(bool toShare) {
    const Ref<Group> coming = toShare ? secondPartOfPopup : firstPartOfPopup;
    const Ref<Group> leaving = toShare ? firstPartOfPopup : secondPartOfPopup;
    // The coming group must be active before the blend to be seen at all. Input switches over at
    // once, so the fading window takes no more presses.
    coming->SetActive(true);
    coming->interactable = true;
    leaving->interactable = false;

    // A blend still under way is ended first, so two of them never write the alphas together. The
    // new one starts from the present alpha: turning back at 0.6 fades from 0.6 to 0 without a
    // jump, though still over the full time.
    blending.End();
    Tween::Value(&blending, secondPartOfPopup->alpha, toShare ? 1 : 0, blendSeconds, [this](double value) {
        ChangePartOfWindow(static_cast<float>(value));
    }).OnComplete(this, [this, leaving, toShare] {
        // The leaving group stays active until it has faded out, and the glows change places at
        // the same moment.
        leaving->SetActive(false);
        glowWindow->SetActive(!toShare);
        glowShare->SetActive(toShare);
    });
}
